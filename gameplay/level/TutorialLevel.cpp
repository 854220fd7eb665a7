#include "gameplay/level/TutorialLevel.h"

#include <algorithm>
#include <cstdlib>
#include <string>

#include "engine/base/Log.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Material.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "gameplay/domains/PenFollow.h"
#include "gameplay/level/Edge.h"
#include "gameplay/level/GreyEdge.h"
#include "gameplay/level/LevelMaterials.h"
#include "gameplay/level/LevelRecord.h"
#include "gameplay/level/LevelTemplate.h"
#include "gameplay/level/PenPicture.h"
#include "gameplay/level/Point.h"

namespace Ostrel::Core {
namespace {

using Engine::GameObject;
using Engine::Transform;
using Engine::Vector3;
namespace Motion = Engine::Motion;

constexpr float kOpeningDelay = 0.1f;
constexpr float kOpeningTime = 0.3f;
constexpr float kHintDuration = 5.0f;
constexpr float kHintRest = 0.5f;
constexpr float kWinScaleFrom = 0.5f;
constexpr float kWinScaleTime = 0.3f;
constexpr int kPictureOrder = 0;
constexpr int kPenOrder = 10;
constexpr int kHandOrder = 11;

void SetActive(Transform* t, bool active) {
    if (t) t->gameObject()->SetActive(active);
}

// "#rrggbb", as the level file checks it.
Engine::Color ParseHex(const std::string& hex, Engine::Color fallback) {
    if (hex.size() != 7 || hex[0] != '#') return fallback;
    auto channel = [&](size_t at) {
        return static_cast<uint8_t>(std::strtoul(hex.substr(at, 2).c_str(), nullptr, 16));
    };
    return Engine::Color::FromRgba32(channel(1), channel(3), channel(5));
}

Engine::SpriteRenderer* MakePicture(const char* name, const PictureRecord& picture, Transform* parent) {
    GameObject* go = GameObject::Create(name, parent);
    go->transform()->SetLocalPosition(picture.position);
    go->transform()->SetLocalScale(picture.scale);
    auto* renderer = go->AddComponent<Engine::SpriteRenderer>();
    renderer->sprite = Engine::Sprite::LoadOrNamed(picture.sprite);
    renderer->sortingOrder = kPictureOrder;
    return renderer;
}

Transform* PenBody(const TutorialLevel& level) {
    Transform* pen = level.pencilTransform.Get();
    return pen && pen->childCount() > 0 ? pen->GetChild(0) : nullptr;
}

}  // namespace

TutorialLevel* TutorialLevel::Build(const LevelRecord& record, Transform* parent) {
    GameObject* root = GameObject::Create(record.name.empty() ? "TutorialLevel" : record.name, parent);
    Transform* rootT = root->transform();
    auto* level = root->AddComponent<TutorialLevel>();
    level->lineWidth = record.lineWidth;
    level->greyMaterial = LevelMaterials::Get(record.greyMaterial);
    level->matchingColor = ParseHex(record.matchingColor, Engine::Color::White());

    GameObject* lines = GameObject::Create("LineContainer", rootT);
    GameObject* points = GameObject::Create("PointContainer", rootT);
    GameObject* grey = GameObject::Create("GreyLineContainer", rootT);
    level->lineContainer = lines->transform();
    level->pointContainer = points->transform();
    level->greyLineContainer = grey->transform();

    // The picture is the figure's outline, so it lives with the grey copies and hides with them.
    if (record.baseImage) MakePicture("BaseImage", *record.baseImage, grey->transform());
    LevelTemplate::Figure figure = LevelTemplate::BuildFigure(record, points->transform(), lines->transform(),
                                                              grey->transform(), level->greyMaterial);
    for (Point* p : figure.points) level->listPoints.emplace_back(p);
    for (Edge* e : figure.edges) level->listEdges.emplace_back(e);
    for (GreyEdge* g : figure.greyEdges) level->listGreyEdges.emplace_back(g);

    GameObject* holder = GameObject::Create("CompletedHolder", rootT);
    level->completedHolder = holder->transform();
    if (record.completeImage) MakePicture("CompleteImage", *record.completeImage, holder->transform());
    holder->SetActive(false);

    GameObject* pen = GameObject::Create("Pencil", rootT);
    GameObject* body = GameObject::Create("PencilBody", pen->transform());
    auto* penSprite = body->AddComponent<Engine::SpriteRenderer>();
    penSprite->sprite = PenPicture(Engine::Sprite::LoadOrNamed(record.pencilSprite));
    penSprite->sortingOrder = kPenOrder;
    level->pencilObject = pen;
    level->pencilTransform = pen->transform();
    pen->SetActive(false);

    GameObject* hand = GameObject::Create("Hand", rootT);
    // The fingertip of the picture sits on the hand object's position.
    auto* handSprite =
        GameObject::Create("HandPicture", hand->transform())->AddComponent<Engine::SpriteRenderer>();
    handSprite->sprite = Engine::Sprite::LoadOrNamed("sprites/effects/hand");
    handSprite->sortingOrder = kHandOrder;
    handSprite->transform()->SetLocalPosition({0.35f, -0.45f, 0});
    handSprite->transform()->SetLocalScale({0.8f, 0.8f, 1});
    level->handObject = hand;
    level->handTransform = hand->transform();
    hand->SetActive(false);

    level->hintStartPoint = figure.PointAt(record.hintStartPoint);
    for (int e : record.hintEdges) level->hintEdges.emplace_back(figure.EdgeAt(e));
    for (int p : record.hintCheckPoints) level->hintCheckPoints.emplace_back(figure.PointAt(p));
    level->edgeCountLeft = record.edgeCountLeft;
    return level;
}

void TutorialLevel::OnDestroy() {
    if (hintTween.IsAlive()) hintTween.Kill();
}

void TutorialLevel::StartDrawLevel() {
    if (greyMaterial) greyMaterial->color = matchingColor;
    SetLineMaterial(hintMaterial);
    openingEnded_ = false;
    Transform* root = transform();
    root->SetLocalScale(Vector3::Zero());
    Engine::Ref<TutorialLevel> self = this;
    Motion::Scale(root, 1.0f, kOpeningTime)
        .From(Vector3::Zero())
        .Delay(kOpeningDelay)
        .Ease(Engine::Ease::OutBack)
        .OnComplete([self] {
            if (TutorialLevel* level = self.Get()) {
                level->openingEnded_ = true;
                level->PlayHint(kHintDuration, kHintRest);
            }
        });
}

void TutorialLevel::RestartLevel() {
    SetLineMaterial(hintMaterial);
    PlayHint(kHintDuration, kHintRest);
}

void TutorialLevel::PlayHint(float duration, float delay) {
    for (const auto& ref : listEdges)
        if (Edge* e = ref.Get()) e->ResetEdge();
    if (Transform* hand = handTransform.Get()) {
        if (Point* start = hintStartPoint.Get()) hand->SetPosition(start->GetPosition());
        hand->gameObject()->SetActive(true);
    }
    prevIndex = 0;
    if (hintTween.IsAlive()) hintTween.Kill();

    const float count = static_cast<float>(hintEdges.size());
    if (count == 0 || duration <= 0) return;
    Engine::Ref<TutorialLevel> self = this;
    hintTween = Motion::Value<float>(this, 0.0f, (delay / duration + 1.0f) * count, duration + delay,
                                     [self](float v) {
                                         if (TutorialLevel* level = self.Get()) level->HintUpdate(v);
                                     })
                    .Ease(Engine::Ease::Linear)
                    .Loops(-1, Engine::LoopMode::Restart);
}

void TutorialLevel::HintUpdate(float value) {
    const int count = static_cast<int>(hintEdges.size());
    const int k = static_cast<int>(value);
    if (k < count) {
        if (k < prevIndex) {
            for (const auto& ref : hintEdges)
                if (Edge* e = ref.Get()) e->ClearEdge();
            SetLineMaterial(hintMaterial);
        }
        Edge* edge = hintEdges[static_cast<size_t>(k)].Get();
        Point* from = static_cast<size_t>(k) < hintCheckPoints.size()
                          ? hintCheckPoints[static_cast<size_t>(k)].Get()
                          : nullptr;
        if (edge) {
            Vector3 tip = edge->FillEdgeReturnPos(from, value - static_cast<float>(k));
            if (Transform* hand = handTransform.Get()) hand->SetPosition(tip);
        }
        prevIndex = k;
        return;
    }
    if (prevIndex < count) SetLineMaterial(correctMaterial);
    prevIndex = count;
}

void TutorialLevel::StopHint() {
    if (hintTween.IsAlive()) hintTween.Kill();
    for (const auto& ref : hintEdges)
        if (Edge* e = ref.Get()) e->ClearEdge();
    SetActive(handTransform.Get(), false);
    prevIndex = 0;
}

void TutorialLevel::SetLineMaterial(std::shared_ptr<Engine::Material> newMaterial) {
    for (const auto& ref : listEdges)
        if (Edge* e = ref.Get()) e->SetMaterial(newMaterial);
}

void TutorialLevel::FinishOneLine() {
    if (edgeCountLeft > 0) --edgeCountLeft;
}

void TutorialLevel::ResetLevel() {
    int count = 0;
    for (const auto& ref : listEdges) {
        if (Edge* e = ref.Get()) {
            e->ResetEdge();
            ++count;
        }
    }
    edgeCountLeft = count;
    if (GameObject* pen = pencilObject.Get()) pen->SetActive(false);
}

void TutorialLevel::StartDraw(Vector3 position) {
    if (Transform* pen = pencilTransform.Get()) pen->SetPosition(position);
    if (GameObject* pen = pencilObject.Get()) pen->SetActive(true);
}

void TutorialLevel::UpdatePencil(Vector3 position) {
    if (Transform* pen = pencilTransform.Get()) pen->SetPosition(PenFollowStep(pen->position(), position));
}

void TutorialLevel::PlayPenNoti() {
    Transform* body = PenBody(*this);
    if (!body) return;
    if (penNotiTween.IsAlive()) penNotiTween.Kill();
    penNotiTween = Motion::LocalMove(body, {0.15f, 0.15f, 0}, 0.75f)
                       .From(Vector3::Zero())
                       .Ease(Engine::Ease::Linear)
                       .Loops(-1, Engine::LoopMode::Yoyo);
}

void TutorialLevel::StopPenNoti() {
    if (penNotiTween.IsAlive()) penNotiTween.Kill();
    if (Transform* body = PenBody(*this)) body->SetLocalPosition(Vector3::Zero());
}

void TutorialLevel::LevelHandleWhenWin() {
    SetActive(pointContainer.Get(), false);
    SetActive(greyLineContainer.Get(), false);
    SetActive(lineContainer.Get(), false);
    if (GameObject* pen = pencilObject.Get()) pen->SetActive(false);
    Transform* holder = completedHolder.Get();
    if (!holder) return;
    holder->gameObject()->SetActive(true);
    holder->SetLocalScale(Vector3::One() * kWinScaleFrom);
    Motion::Scale(holder, 1.0f, kWinScaleTime)
        .From(Vector3::One() * kWinScaleFrom)
        .Ease(Engine::Ease::OutBack);
}

void TutorialLevel::Initialize() {
    edgeCountLeft = 0;
    pointConnectedDict.clear();
    auto add = [this](Point* p) {
        if (!p) return;
        bool known = std::any_of(listPoints.begin(), listPoints.end(),
                                 [p](const Engine::Ref<Point>& r) { return r.Get() == p; });
        if (!known) listPoints.emplace_back(p);
    };
    for (const auto& connection : pointConnectedList) {
        add(connection.firstPoint.Get());
        add(connection.connectedPoint.Get());
    }
}

void TutorialLevel::BuildLevel() {
    for (auto it = listEdges.rbegin(); it != listEdges.rend(); ++it)
        if (Edge* e = it->Get()) Engine::Object::DestroyImmediate(e->gameObject());
    for (const auto& ref : listPoints)
        if (Point* p = ref.Get()) p->ResetListEdge();
    listEdges.clear();
    pointConnectedDict.clear();
    listPoints.clear();
    Initialize();
}

// Making the edge between two connected points belongs to the authoring tool.
void TutorialLevel::MakeNewEdge(Point*, Point*) {}

void TutorialLevel::RefreshLevel() {
    for (const auto& ref : listEdges)
        if (Edge* e = ref.Get()) e->Generate(lineWidth);
    for (const auto& ref : listPoints)
        if (Point* p = ref.Get()) p->RefreshPoint();
}

void TutorialLevel::BuildGreyLevel() {
    for (auto it = listGreyEdges.rbegin(); it != listGreyEdges.rend(); ++it)
        if (GreyEdge* g = it->Get()) Engine::Object::DestroyImmediate(g->gameObject());
    listGreyEdges.clear();
}

void TutorialLevel::BuildHint() {
    hintCheckPoints.clear();
    if (hintEdges.empty()) return;
    Point* current = hintStartPoint.Get();
    hintCheckPoints.emplace_back(current);
    for (size_t i = 0; i + 1 < hintEdges.size(); ++i) {
        Edge* edge = hintEdges[i].Get();
        current = edge ? edge->GetAnotherPoint(current) : nullptr;
        hintCheckPoints.emplace_back(current);
    }
}

void TutorialLevel::ClearAll() {
    for (const auto& ref : listEdges)
        if (Edge* e = ref.Get()) Engine::Object::DestroyImmediate(e->gameObject());
    for (const auto& ref : listGreyEdges)
        if (GreyEdge* g = ref.Get()) Engine::Object::DestroyImmediate(g->gameObject());
    for (size_t i = 1; i < listPoints.size(); ++i)
        if (Point* p = listPoints[i].Get()) Engine::Object::DestroyImmediate(p->gameObject());
    listEdges.clear();
    listGreyEdges.clear();
    pointConnectedList.clear();
    pointConnectedDict.clear();
    listPoints.clear();
}

}  // namespace Ostrel::Core
