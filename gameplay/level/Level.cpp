/*
 * Runs a level in play and rebuilds its derived lists during authoring. BuildLevel bakes the edges
 * under the container and gathers their end points into the lists that resetting and recolouring
 * walk; BuildHint fills the check points the hint draws from. In play, Update passes the
 * timeline's value to HintUpdate, which turns that running length into one edge and a fraction of
 * it.
 */
#include "gameplay/level/Level.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Log.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/Transform.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Material.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/time/Time.h"
#include "gameplay/domains/PenFollow.h"
#include "gameplay/interfaces/ICollectionStore.h"
#include "gameplay/interfaces/ILevelHost.h"
#include "gameplay/level/Edge.h"
#include "gameplay/level/GreyEdge.h"
#include "gameplay/level/LevelTemplate.h"
#include "gameplay/level/LevelVisuals.h"
#include "gameplay/level/PenPicture.h"
#include "gameplay/level/Point.h"

namespace Ostrel::Core {
namespace {

using Engine::Vector3;

void SetActive(Engine::Transform* t, bool active) {
    if (t) t->gameObject()->SetActive(active);
}

}  // namespace

void Level::Update() {
    if (!playingHint || !hintTween.IsPlaying()) return;
    HintUpdate(hintTween.Advance(Engine::Time::DeltaTime()));
}

void Level::BeginOpening() {
    opening_ = true;
    openingEndsAt_ = Engine::Time::CurrentTime() + kOpeningSeconds;
}

// Only the time is compared: an opening begun at 10.0 s has ended from 10.25 s on.
bool Level::OpeningEnded() const {
    return !opening_ || Engine::Time::CurrentTime() >= openingEndsAt_;
}

void Level::OnDestroy() {
    hintTween.Stop();
    playingHint = false;
}

// Held at zero because IsWin tests for exactly zero, so a count of -1 would read as not won.
void Level::FinishOneLine() {
    if (edgeCountLeft > 0) --edgeCountLeft;
}

// Counts the edges afresh and leaves out null references, since nothing could finish such an edge
// and the level could not be won.
void Level::ResetLevel() {
    int count = 0;
    for (const auto& ref : listEdges) {
        if (Edge* e = ref.Get()) {
            e->ResetEdge();
            ++count;
        }
    }
    edgeCountLeft = count;
    if (Engine::GameObject* pen = pencilObject.Get()) pen->SetActive(false);
}

ILevelHost* Level::HintHost() const {
    return hintForChallenge_ ? ILevelHost::Challenge() : ILevelHost::Classic();
}

void Level::PlayHintNormal(float speed, float delayPerSegment) {
    PlayHint(speed, delayPerSegment, false);
}

void Level::PlayHintChallenge(float speed, float delayPerSegment) {
    PlayHint(speed, delayPerSegment, true);
}

// Wipes the player's drawing through ResetLevel, then restarts the playback state. Speed and the
// total hint length must be above zero, as drawTime is a divisor below.
void Level::PlayHint(float speed, float delayPerSegment, bool challengeHost) {
    ResetLevel();
    if (challengeHost) {
        for (const auto& ref : listPoints)
            if (Point* p = ref.Get()) p->ClearEffect();
    }
    // Both indexes start equal, so the first update is not taken for a loop that has started over.
    prevHintIndex = 0;
    currentHintIndex = 0;
    currentHintLength = 0;
    currentHintProgress = 0;
    hintTotalLength = 0;
    for (const auto& ref : hintEdges)
        if (Edge* e = ref.Get()) hintTotalLength += e->totalLength;

    hintForChallenge_ = challengeHost;
    if (ILevelHost* host = HintHost()) {
        Point* start = hintStartPoint.Get();
        host->StartHintEffect(start ? start->GetPosition() : Vector3{});
    }
    playingHint = true;
    hintTween.Stop();
    const float total = hintTotalLength;
    const float drawTime = total / speed;
    // The end value overshoots the total, which leaves a pause on the finished hint, once per run
    // and not per edge. With total 6, speed 3 and delay 1, drawTime is 2 and the value runs to
    // (1/2 + 1) * 6 = 9 in 3 seconds; the stretch from 6 to 9 draws nothing new.
    hintTween.Start(0.0f, (delayPerSegment / drawTime + 1.0f) * total, drawTime + delayPerSegment);
}

// currentHintLength is the summed length of the edges before currentHintIndex. With lengths 2 and
// 4, a value of 5 passes the first edge, so the index becomes 1 and the progress (5 - 2) / 4 =
// 0.75. At most one edge is passed per update.
void Level::HintUpdate(float value) {
    const int count = static_cast<int>(hintEdges.size());
    // A null edge counts as length 0, just as it adds nothing to hintTotalLength.
    auto lengthOf = [&](int index) {
        Edge* e = hintEdges[static_cast<size_t>(index)].Get();
        return e ? e->totalLength : 0.0f;
    };
    if (currentHintIndex >= 0 && currentHintIndex < count) {
        const float length = lengthOf(currentHintIndex);
        if (value > currentHintLength + length) {
            currentHintLength += length;
            ++currentHintIndex;
        }
    } else if (value < currentHintLength) {
        // The index is past the last edge here, so a value below the summed length means the
        // timeline has started over. The block below then clears and redraws within the same
        // update.
        currentHintIndex = 0;
        currentHintLength = 0;
    }

    if (currentHintIndex >= 0 && currentHintIndex < count) {
        Edge* edge = hintEdges[static_cast<size_t>(currentHintIndex)].Get();
        ILevelHost* host = HintHost();
        if (edge) currentHintProgress = (value - currentHintLength) / edge->totalLength;
        // An index lower than last time marks a new loop: the lines of the finished run are
        // cleared before the first edge is filled again.
        if (currentHintIndex < prevHintIndex) {
            for (const auto& ref : hintEdges)
                if (Edge* e = ref.Get()) e->ClearEdge();
            if (host) {
                Point* start = hintStartPoint.Get();
                host->RestartHintEffect(start ? start->GetPosition() : Vector3{});
            }
        }
        if (edge) {
            // Check point i is the end that hint edge i is drawn from; if the list is too short,
            // null is passed.
            Point* from = static_cast<size_t>(currentHintIndex) < hintCheckPoints.size()
                              ? hintCheckPoints[static_cast<size_t>(currentHintIndex)].Get()
                              : nullptr;
            hintEffectPos = edge->FillEdgeReturnPos(from, currentHintProgress);
            if (host) host->UpdateHintEffect(hintEffectPos);
        }
        prevHintIndex = currentHintIndex;
    }
    // Marks the run as over. Without it a hint of one edge would keep prevHintIndex at 0, and its
    // restart would go unnoticed above.
    if (currentHintIndex >= count) prevHintIndex = count;
}

void Level::StopHintNormal() {
    StopHint(false);
}

void Level::StopHintChallenge() {
    StopHint(true);
}

// The host's effect is stopped even when no hint is playing, but edges are cleared only when one
// is, so a stray call leaves the player's strokes alone.
void Level::StopHint(bool challengeHost) {
    if (ILevelHost* host = challengeHost ? ILevelHost::Challenge() : ILevelHost::Classic())
        host->StopHintEffect();
    if (!playingHint) return;
    playingHint = false;
    hintTween.Stop();
    for (const auto& ref : hintEdges)
        if (Edge* e = ref.Get()) e->ClearEdge();
}

void Level::HidePicture() {
    if (buildGrey) {
        SetActive(greyLineContainer.Get(), false);
    } else if (Engine::SpriteRenderer* picture = baseImage.Get()) {
        picture->gameObject()->SetActive(false);
    }
}

// A normal level only pulses. A special one swaps its outline and lines for the finished picture
// and stores the collection card; without a completedHolder it does neither.
void Level::LevelHandleWhenWin() {
    if (Engine::GameObject* pen = pencilObject.Get()) pen->SetActive(false);
    if (!specialLevel) {
        LevelVisuals::PulseRoot(*this);
        return;
    }
    Engine::Transform* holder = completedHolder.Get();
    if (!holder) return;
    if (completeImage && baseImage)
        completeImage->transform()->SetLocalScale(baseImage->transform()->localScale());
    HidePicture();
    SetActive(container.Get(), false);
    holder->gameObject()->SetActive(true);
    // Active but scaled to zero, so the finished picture stays unseen until its scale is raised.
    holder->SetLocalScale({0, 0, 0});
    LevelVisuals::RevealFinishedPicture(*this);

    ICollectionStore* store = ICollectionStore::Instance();
    ILevelHost* host = ILevelHost::Classic();
    if (store && host) {
        store->Set_CollectionCard(host->GetLevelCollected(), true);
    } else {
        Engine::Debug::LogWarning(Engine::Format(
            "Level '{0}': special win with no progress store or controller; card not stored", GetName()));
    }
}

void Level::LevelHandleWhenWinChallenge() {
    if (Engine::GameObject* pen = pencilObject.Get()) pen->SetActive(false);
}

void Level::DisableNormalLevel() {
    HidePicture();
    SetActive(container.Get(), false);
}

void Level::DisableChallengeLevel() {
    DisableNormalLevel();
    for (const auto& ref : listPoints)
        if (Point* p = ref.Get()) p->ClearDot();
}

void Level::CloseSpecialItem() {
    if (completedHolder) LevelVisuals::CloseFinishedPicture(*this);
}

// The pen is placed before it is shown, so it does not flash up where the last stroke ended.
void Level::StartDrawLevel(Vector3 position) {
    if (Engine::Transform* pen = pencilTransform.Get()) pen->SetPosition(position);
    if (Engine::GameObject* pen = pencilObject.Get()) pen->SetActive(true);
}

void Level::UpdatePencil(Vector3 position) {
    if (Engine::Transform* pen = pencilTransform.Get())
        pen->SetPosition(PenFollowStep(pen->position(), position));
}

void Level::SetPencil(std::shared_ptr<Engine::Sprite> pencil) {
    if (Engine::SpriteRenderer* sprite = pencilSprite.Get()) sprite->sprite = PenPicture(pencil);
}

void Level::PlayPenNoti() {
    if (penNotiTween) LevelVisuals::StopPenWobble(*this);
    LevelVisuals::StartPenWobble(*this);
    penNotiTween = true;
}

// Setting the pen's first child back to the local origin removes any offset it holds when the
// wobble is stopped midway.
void Level::StopPenNoti() {
    LevelVisuals::StopPenWobble(*this);
    penNotiTween = false;
    if (Engine::Transform* pen = pencilTransform.Get(); pen && pen->childCount() > 0)
        pen->GetChild(0)->SetLocalPosition({0, 0, 0});
}

// Tiling is the inverse of the line width: 0.2 gives 5. It is written to the material itself, so
// whatever shares that material changes too; lineWidth must not be zero.
void Level::ScaleTexture(Engine::Material* material, bool mustScale) const {
    if (mustScale && material) material->mainTextureScale = {1.0f / lineWidth, 1.0f};
}

// Replaces the whole colour, not just the alpha, so callers run it before they set the dot
// colours.
void Level::RestoreDotMaterial() {
    if (challenge && dotMaterial && dotMaterial->color.a < 1.0f) dotMaterial->color = Engine::Color::White();
}

void Level::SetLineMaterial(std::shared_ptr<Engine::Material> newMaterial, bool mustScale) {
    ScaleTexture(newMaterial.get(), mustScale);
    for (const auto& ref : listEdges)
        if (Edge* e = ref.Get()) e->SetMaterial(newMaterial);
}

void Level::SetLineMaterial(Engine::Color dotColor, std::shared_ptr<Engine::Material> newMaterial,
                            bool mustScale) {
    OnlySetLineMaterial(std::move(newMaterial), mustScale);
    for (const auto& ref : listPoints)
        if (Point* p = ref.Get()) p->SetDotColor(dotColor);
}

void Level::OnlySetLineMaterial(std::shared_ptr<Engine::Material> newMaterial, bool mustScale) {
    ScaleTexture(newMaterial.get(), mustScale);
    RestoreDotMaterial();
    for (const auto& ref : listEdges)
        if (Edge* e = ref.Get()) e->SetMaterial(newMaterial);
}

void Level::OnlySetDotColor(Engine::Color dotColor) {
    RestoreDotMaterial();
    for (const auto& ref : listPoints)
        if (Point* p = ref.Get()) p->SetDotColor(dotColor);
}

void Level::SetLineScale(float scale) {
    for (const auto& ref : listEdges)
        if (Edge* e = ref.Get()) e->SetScale(scale);
}

// The grey lines share greyMaterial, so one assignment recolours them together. The base image is
// used when buildGrey is off or there is no grey material.
void Level::SetLevelColor(Engine::Color color) {
    if (buildGrey && greyMaterial) {
        greyMaterial->color = color;
    } else if (Engine::SpriteRenderer* picture = baseImage.Get()) {
        picture->color = color;
    }
}

void Level::FadeLevel() {
    ResetLevel();
    LevelVisuals::FadePicture(*this);
}

Engine::TweenId Level::LevelZoomIn(float duration) {
    return LevelVisuals::MoveOutline(*this, {0, 0, 0}, duration);
}

Engine::TweenId Level::LevelZoomOut(float duration) {
    return LevelVisuals::MoveOutline(*this, {levelAnchored.x, levelAnchored.y, 0}, duration);
}

// Rebuilds both lists from the container's children, so it can be run again after edges change.
// Points are found only through edges; one that no edge ends at stays out of listPoints.
void Level::BuildLevel() {
    listEdges.clear();
    listPoints.clear();
    edgeCountLeft = 0;
    if (Engine::Transform* edges = container.Get()) {
        for (Engine::Transform* child : edges->Children()) {
            Edge* edge = child->gameObject()->GetComponent<Edge>();
            if (!edge) continue;
            listEdges.emplace_back(edge);
            edge->Generate(lineWidth);
            ++edgeCountLeft;
            for (Point* end : {edge->leftPoint.Get(), edge->rightPoint.Get()}) {
                if (!end) continue;
                // Edges can share end points, so a point's edge list is emptied only when the
                // point is first met; a reset at a later edge would lose the edges already added.
                bool known = std::any_of(listPoints.begin(), listPoints.end(),
                                         [end](const Engine::Ref<Point>& p) { return p.Get() == end; });
                if (!known) {
                    listPoints.emplace_back(end);
                    end->ResetListEdge();
                }
            }
            if (Point* left = edge->leftPoint.Get()) left->AddEdge(edge);
            if (Point* right = edge->rightPoint.Get()) right->AddEdge(edge);
        }
    }
    if (buildGrey) {
        BuildGreyLevel();
    } else {
        DestroyGreyEdges();
    }
}

void Level::DestroyGreyEdges() {
    for (auto it = listGreyEdges.rbegin(); it != listGreyEdges.rend(); ++it)
        if (GreyEdge* grey = it->Get()) Engine::Object::DestroyImmediate(grey->gameObject());
    listGreyEdges.clear();
}

// Old copies are destroyed first, so a rebuild does not pile up a second set. Null edges are
// skipped, so indexes here need not match listEdges.
void Level::BuildGreyLevel() {
    DestroyGreyEdges();
    Engine::Transform* parent = greyLineContainer.Get();
    if (!parent) return;
    for (const auto& ref : listEdges) {
        Edge* edge = ref.Get();
        if (!edge) continue;
        Engine::GameObject* copy = greyEdgeTemplate ? Engine::Instantiate(greyEdgeTemplate, parent)
                                                    : Engine::GameObject::Create("GreyEdge", parent);
        if (!copy) continue;
        auto* grey = copy->GetComponent<GreyEdge>();
        // A template may lack either component and a plain object starts without them, so both are
        // added when not found.
        if (!grey) grey = copy->AddComponent<GreyEdge>();
        if (!grey->lineRenderer) {
            auto* line = copy->GetComponent<Engine::LineRenderer>();
            grey->lineRenderer = line ? line : copy->AddComponent<Engine::LineRenderer>();
        }
        grey->lineRenderer->sharedMaterial = greyMaterial;
        grey->Draw(*edge, lineWidth);
        listGreyEdges.emplace_back(grey);
    }
}

// Derived from hintStartPoint and hintEdges: run it again when either changes, or HintUpdate may
// draw edges from the wrong end.
void Level::BuildHint() {
    hintCheckPoints = LevelTemplate::HintCheckPoints(hintStartPoint.Get(), hintEdges);
}

void Level::CheckAll() {
    if (Engine::Transform* t = transform()) t->SetPosition({0, 0, 0});
    for (const auto& ref : listEdges)
        if (Edge* e = ref.Get()) e->Check();
    if (Engine::GameObject* pen = pencilObject.Get())
        pencilSprite = pen->GetComponentInChildren<Engine::SpriteRenderer>(true);
    Engine::Debug::Log("Check finished");
}

void Level::ModifyEdges() {
    for (const auto& ref : listEdges)
        if (Edge* e = ref.Get()) e->Modify();
    Engine::Debug::Log("Modify finished");
}

}  // namespace Ostrel::Core
