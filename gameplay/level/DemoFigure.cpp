/*
 * Runs a looping demonstration in which a hand follows a path of edges while they fill, and holds
 * the operations that rebuild or clear the figure. TakeFigure and MakeHand supply the lists and
 * the hand; ResetHint and LoopHint then start the loop. The tween passes HintUpdate one growing
 * number whose whole part selects the path edge and whose fraction is that edge's fill. prevIndex
 * carries the last position between updates, which is how a restart and the start of the rest are
 * noticed.
 */
#include "gameplay/level/DemoFigure.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "gameplay/level/Edge.h"
#include "gameplay/level/GreyEdge.h"
#include "gameplay/level/LevelRecord.h"
#include "gameplay/level/Point.h"

namespace Ostrel::Core {
namespace {

using Engine::GameObject;
using Engine::Transform;
using Engine::Vector3;
namespace Motion = Engine::Motion;

constexpr int kHandOrder = 11;

}  // namespace

// Appends to the lists without clearing them, so a second call would add to the first figure. The
// record names path edges and points by index, and their order is kept because HintUpdate reads
// both lists with the same index.
void DemoFigure::TakeFigure(const LevelTemplate::Figure& figure, const LevelRecord& record) {
    for (Point* p : figure.points) listPoints.emplace_back(p);
    for (Edge* e : figure.edges) listEdges.emplace_back(e);
    for (GreyEdge* g : figure.greyEdges) listGreyEdges.emplace_back(g);
    hintStartPoint = figure.PointAt(record.hintStartPoint);
    for (int e : record.hintEdges) hintEdges.emplace_back(figure.EdgeAt(e));
    for (int p : record.hintCheckPoints) hintCheckPoints.emplace_back(figure.PointAt(p));
    edgeCountLeft = record.edgeCountLeft;
}

void DemoFigure::MakeHand(Transform* root) {
    GameObject* hand = GameObject::Create("Hand", root);
    auto* handSprite =
        GameObject::Create("HandPicture", hand->transform())->AddComponent<Engine::SpriteRenderer>();
    handSprite->sprite = Engine::Sprite::LoadOrNamed("sprites/effects/hand");
    handSprite->sortingOrder = kHandOrder;
    // Shifts the picture against its parent, so that moving the parent places the fingertip and
    // not the picture's centre.
    handSprite->transform()->SetLocalPosition({0.35f, -0.45f, 0});
    handSprite->transform()->SetLocalScale({0.8f, 0.8f, 1});
    handObject = hand;
    handTransform = hand->transform();
    hand->SetActive(false);
}

void DemoFigure::OnDestroy() {
    // The timeline loops without end, so it has to be stopped here and does not run out by itself.
    if (hintTween.IsAlive()) hintTween.Kill();
}

void DemoFigure::ResetHint() {
    for (const auto& ref : listEdges)
        if (Edge* e = ref.Get()) e->ResetEdge();
    if (Transform* hand = handTransform.Get()) {
        if (Point* start = hintStartPoint.Get()) hand->SetPosition(start->GetPosition());
        hand->gameObject()->SetActive(true);
    }
    prevIndex = 0;
}

void DemoFigure::LoopHint(float duration, float delay) {
    // Ends the previous timeline first; two running together would both move the hand and change
    // prevIndex.
    if (hintTween.IsAlive()) hintTween.Kill();

    const float count = static_cast<float>(hintEdges.size());
    // An empty path has nothing to show, and a duration of zero would be a divisor below.
    if (count == 0 || duration <= 0) return;
    Engine::Ref<DemoFigure> self = this;
    // The value rises at count / duration per second, also through the rest. With 4 edges,
    // duration 2 and delay 1 it runs from 0 to 6 in 3 seconds: half a second per edge, then 4 to 6
    // as the rest.
    hintTween = Motion::Value<float>(this, 0.0f, (delay / duration + 1.0f) * count, duration + delay,
                                     [self](float v) {
                                         if (DemoFigure* figure = self.Get()) figure->HintUpdate(v);
                                     })
                    .Ease(Engine::Ease::Linear)
                    .Loops(-1, Engine::LoopMode::Restart);
}

// A value of 2.25 on a path of 4 edges fills the edge at index 2 to a quarter, starting from the
// check point at index 2. Values from 4 upwards belong to the rest.
void DemoFigure::HintUpdate(float value) {
    const int count = static_cast<int>(hintEdges.size());
    const int k = static_cast<int>(value);
    if (k < count) {
        // The index falls when the timeline has started over, so the path is emptied and takes the
        // hint material again before the first edge fills.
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
            // The fill returns the end of the drawn part, and HandTip lets a subclass place the
            // hand differently for it.
            Vector3 tip = HandTip(*edge, edge->FillEdgeReturnPos(from, value - static_cast<float>(k)));
            if (Transform* hand = handTransform.Get()) hand->SetPosition(tip);
        }
        prevIndex = k;
        return;
    }
    // True on the first update of the rest, so the material changes once per round. Storing count
    // below ends that, and also makes index 0 count as a restart even on a path of one edge.
    if (prevIndex < count) SetLineMaterial(correctMaterial);
    prevIndex = count;
}

// Empties the path's edges but leaves the hand, the materials and prevIndex as they are.
void DemoFigure::ClearHint() {
    if (hintTween.IsAlive()) hintTween.Kill();
    for (const auto& ref : hintEdges)
        if (Edge* e = ref.Get()) e->ClearEdge();
}

void DemoFigure::SetLineMaterial(std::shared_ptr<Engine::Material> newMaterial) {
    for (const auto& ref : listEdges)
        if (Edge* e = ref.Get()) e->SetMaterial(newMaterial);
}

// Collects the points named by the connections, adding a point shared by several connections once.
// Points already in the list stay, so BuildLevel empties it beforehand.
void DemoFigure::Initialize() {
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

void DemoFigure::BuildLevel() {
    for (auto it = listEdges.rbegin(); it != listEdges.rend(); ++it)
        if (Edge* e = it->Get()) Engine::Object::DestroyImmediate(e->gameObject());
    // Must come before the list is cleared, as these references are how the points are reached.
    // The points' objects are kept and are collected again from the connections by Initialize.
    for (const auto& ref : listPoints)
        if (Point* p = ref.Get()) p->ResetListEdge();
    listEdges.clear();
    pointConnectedDict.clear();
    listPoints.clear();
    Initialize();
}

// Making the edge between two connected points belongs to the authoring tool.
void DemoFigure::MakeNewEdge(Point*, Point*) {}

void DemoFigure::RefreshLevel() {
    for (const auto& ref : listEdges)
        if (Edge* e = ref.Get()) e->Generate(lineWidth);
    for (const auto& ref : listPoints)
        if (Point* p = ref.Get()) p->RefreshPoint();
}

void DemoFigure::BuildGreyLevel() {
    for (auto it = listGreyEdges.rbegin(); it != listGreyEdges.rend(); ++it)
        if (GreyEdge* g = it->Get()) Engine::Object::DestroyImmediate(g->gameObject());
    listGreyEdges.clear();
}

void DemoFigure::BuildHint() {
    // Derives the check points from the start point and the path's order, so run this again after
    // either changes.
    hintCheckPoints = LevelTemplate::HintCheckPoints(hintStartPoint.Get(), hintEdges);
}

void DemoFigure::ClearAll() {
    for (const auto& ref : listEdges)
        if (Edge* e = ref.Get()) Engine::Object::DestroyImmediate(e->gameObject());
    for (const auto& ref : listGreyEdges)
        if (GreyEdge* g = ref.Get()) Engine::Object::DestroyImmediate(g->gameObject());
    // Starts at 1, so the first point's object stays in the scene although the list lets go of it.
    for (size_t i = 1; i < listPoints.size(); ++i)
        if (Point* p = listPoints[i].Get()) Engine::Object::DestroyImmediate(p->gameObject());
    listEdges.clear();
    listGreyEdges.clear();
    pointConnectedList.clear();
    pointConnectedDict.clear();
    listPoints.clear();
}

}  // namespace Ostrel::Core
