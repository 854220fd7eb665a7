/*
 * Builds and runs the tutorial figure, whose root carries separate holders for points, lines,
 * outline, finished picture and pen. Build reuses LevelTemplate::BuildFigure and leaves the
 * finished picture and pen hidden. StartDrawLevel scales the root up and then calls PlayHint;
 * StartDraw, UpdatePencil and the pen notice move the pen, and LevelHandleWhenWin swaps the figure
 * for the finished picture.
 */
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

void SetActive(Transform* t, bool active) {
    if (t) t->gameObject()->SetActive(active);
}

// "#rrggbb", as the level file checks it.
Engine::Color ParseHex(const std::string& hex, Engine::Color fallback) {
    // For example, #ff8000 gives 255, 128, 0. A string of another length or without the leading #
    // gives the fallback.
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
    // Runs after the holders and greyMaterial are set, since it hangs objects under the former and
    // gives the latter to the outline copies.
    LevelTemplate::Figure figure = LevelTemplate::BuildFigure(record, points->transform(), lines->transform(),
                                                              grey->transform(), level->greyMaterial);
    level->TakeFigure(figure, record);

    // Made even without a finished picture, so the win step has a holder to show, if an empty one.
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

    level->MakeHand(rootT);
    return level;
}

void TutorialLevel::StartDrawLevel() {
    // The material is shared by name, so this colour also reaches whatever else uses it.
    if (greyMaterial) greyMaterial->color = matchingColor;
    SetLineMaterial(hintMaterial);
    openingEnded_ = false;
    Transform* root = transform();
    // Set at once because the tween waits 0.1 s, and the figure stays unseen in that time. The
    // opening ends about 0.4 s after this call.
    root->SetLocalScale(Vector3::Zero());
    // The callback holds a reference that it checks rather than a bare pointer, because the level
    // may be gone when the opening ends.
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
    // A restart leaves the root's scale alone: no opening is played, the hint just begins again.
    SetLineMaterial(hintMaterial);
    PlayHint(kHintDuration, kHintRest);
}

void TutorialLevel::PlayHint(float duration, float delay) {
    ResetHint();
    LoopHint(duration, delay);
}

void TutorialLevel::StopHint() {
    ClearHint();
    SetActive(handTransform.Get(), false);
    prevIndex = 0;
}

void TutorialLevel::FinishOneLine() {
    // Stops at zero, so a surplus call can't make the count negative.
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
    // Counted from the edges still present, not taken from the record: 5 references with 1 gone
    // give 4.
    edgeCountLeft = count;
    if (GameObject* pen = pencilObject.Get()) pen->SetActive(false);
}

void TutorialLevel::StartDraw(Vector3 position) {
    // Placed before it is shown, and put right on the position, unlike UpdatePencil, which steps
    // on from where the pen is.
    if (Transform* pen = pencilTransform.Get()) pen->SetPosition(position);
    if (GameObject* pen = pencilObject.Get()) pen->SetActive(true);
}

void TutorialLevel::UpdatePencil(Vector3 position) {
    if (Transform* pen = pencilTransform.Get()) pen->SetPosition(PenFollowStep(pen->position(), position));
}

void TutorialLevel::PlayPenNoti() {
    Transform* body = PenBody(*this);
    if (!body) return;
    // penNotiTween is about to be overwritten; an endless tween dropped while alive could no
    // longer be stopped through it.
    if (penNotiTween.IsAlive()) penNotiTween.Kill();
    penNotiTween = Motion::LocalMove(body, {0.15f, 0.15f, 0}, 0.75f)
                       .From(Vector3::Zero())
                       .Ease(Engine::Ease::Linear)
                       .Loops(-1, Engine::LoopMode::Yoyo);
}

void TutorialLevel::StopPenNoti() {
    if (penNotiTween.IsAlive()) penNotiTween.Kill();
    // Killing the tween can stop the body at an offset such as (0.1, 0.1, 0); zero puts the pen's
    // point back on the pen's position.
    if (Transform* body = PenBody(*this)) body->SetLocalPosition(Vector3::Zero());
}

void TutorialLevel::LevelHandleWhenWin() {
    SetActive(pointContainer.Get(), false);
    SetActive(greyLineContainer.Get(), false);
    SetActive(lineContainer.Get(), false);
    if (GameObject* pen = pencilObject.Get()) pen->SetActive(false);
    Transform* holder = completedHolder.Get();
    // The figure and pen are hidden by now, with or without a holder to reveal.
    if (!holder) return;
    holder->gameObject()->SetActive(true);
    // The starting scale is set directly as well, so the holder doesn't show at full size before
    // the tween's first step.
    holder->SetLocalScale(Vector3::One() * kWinScaleFrom);
    Motion::Scale(holder, 1.0f, kWinScaleTime)
        .From(Vector3::One() * kWinScaleFrom)
        .Ease(Engine::Ease::OutBack);
}

}  // namespace Ostrel::Core
