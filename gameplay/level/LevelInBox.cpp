#include "gameplay/level/LevelInBox.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "gameplay/level/Edge.h"
#include "gameplay/level/GreyEdge.h"
#include "gameplay/level/LevelMaterials.h"
#include "gameplay/level/LevelRecord.h"
#include "gameplay/level/LevelTemplate.h"
#include "gameplay/level/Point.h"

namespace Ostrel::Core {
namespace {

using Engine::GameObject;
using Engine::Transform;
using Engine::Vector3;
namespace Motion = Engine::Motion;

constexpr int kHandOrder = 11;

}  // namespace

LevelInBox* LevelInBox::Build(const LevelRecord& record, Transform* parent) {
    GameObject* root = GameObject::Create(record.name.empty() ? "LevelInBox" : record.name, parent);
    Transform* rootT = root->transform();
    auto* level = root->AddComponent<LevelInBox>();
    level->lineWidth = record.lineWidth;

    GameObject* lines = GameObject::Create("LineContainer", rootT);
    GameObject* points = GameObject::Create("PointContainer", rootT);
    GameObject* grey = GameObject::Create("GreyLineContainer", rootT);
    level->lineContainer = lines->transform();
    level->greyLineContainer = grey->transform();
    LevelTemplate::Figure figure =
        LevelTemplate::BuildFigure(record, points->transform(), lines->transform(), grey->transform(),
                                   LevelMaterials::Get(record.greyMaterial));
    for (Point* p : figure.points) level->listPoints.emplace_back(p);
    for (Edge* e : figure.edges) level->listEdges.emplace_back(e);
    for (GreyEdge* g : figure.greyEdges) level->listGreyEdges.emplace_back(g);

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

void LevelInBox::OnDestroy() {
    if (hintTween.IsAlive()) hintTween.Kill();
}

void LevelInBox::PlayHint(float duration, float delay) {
    for (const auto& ref : listEdges)
        if (Edge* e = ref.Get()) e->ResetEdge();
    if (Transform* hand = handTransform.Get()) {
        if (Point* start = hintStartPoint.Get()) hand->SetPosition(start->GetPosition());
        hand->gameObject()->SetActive(true);
    }
    prevIndex = 0;
    SetLineMaterial(hintMaterial);
    if (hintTween.IsAlive()) hintTween.Kill();

    const float count = static_cast<float>(hintEdges.size());
    if (count == 0 || duration <= 0) return;
    Engine::Ref<LevelInBox> self = this;
    hintTween = Motion::Value<float>(this, 0.0f, (delay / duration + 1.0f) * count, duration + delay,
                                     [self](float v) {
                                         if (LevelInBox* level = self.Get()) level->HintUpdate(v);
                                     })
                    .Ease(Engine::Ease::Linear)
                    .Loops(-1, Engine::LoopMode::Restart);
}

void LevelInBox::HintUpdate(float value) {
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
            // The samples are in the edge's frame, and the figure stands wherever its screen put it.
            Vector3 tip = edge->transform()->TransformPoint(
                edge->FillEdgeReturnPos(from, value - static_cast<float>(k)));
            if (Transform* hand = handTransform.Get()) hand->SetPosition(tip);
        }
        prevIndex = k;
        return;
    }
    if (prevIndex < count) SetLineMaterial(correctMaterial);
    prevIndex = count;
}

void LevelInBox::StopHint() {
    if (hintTween.IsAlive()) hintTween.Kill();
    for (const auto& ref : hintEdges)
        if (Edge* e = ref.Get()) e->ClearEdge();
    if (GameObject* hand = handObject.Get()) hand->SetActive(false);
    prevIndex = 0;
}

void LevelInBox::SetLineMaterial(std::shared_ptr<Engine::Material> newMaterial) {
    for (const auto& ref : listEdges)
        if (Edge* e = ref.Get()) e->SetMaterial(newMaterial);
}

void LevelInBox::Initialize() {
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

void LevelInBox::BuildLevel() {
    for (auto it = listEdges.rbegin(); it != listEdges.rend(); ++it)
        if (Edge* e = it->Get()) Engine::Object::DestroyImmediate(e->gameObject());
    for (const auto& ref : listPoints)
        if (Point* p = ref.Get()) p->ResetListEdge();
    listEdges.clear();
    pointConnectedDict.clear();
    listPoints.clear();
    Initialize();
}

// Making the edge between two connected points belongs to the level tool.
void LevelInBox::MakeNewEdge(Point*, Point*) {}

void LevelInBox::RefreshLevel() {
    for (const auto& ref : listEdges)
        if (Edge* e = ref.Get()) e->Generate(lineWidth);
    for (const auto& ref : listPoints)
        if (Point* p = ref.Get()) p->RefreshPoint();
}

void LevelInBox::BuildGreyLevel() {
    for (auto it = listGreyEdges.rbegin(); it != listGreyEdges.rend(); ++it)
        if (GreyEdge* g = it->Get()) Engine::Object::DestroyImmediate(g->gameObject());
    listGreyEdges.clear();
}

void LevelInBox::BuildHint() {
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

void LevelInBox::ClearAll() {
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
