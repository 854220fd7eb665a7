/*
 * Adapts the stroke rules of DrawDomain to the challenge mode by overriding its hooks. The base
 * class still handles the pointer events and the phases; here it gets the challenge controller and
 * screen, a ranking by straight chords, and the calls that move the ring effect from point to
 * point.
 */
#include "gameplay/domains/ChallengeDomain.h"

#include "gameplay/interfaces/IDrawController.h"
#include "gameplay/interfaces/IDrawScreen.h"
#include "gameplay/level/Edge.h"
#include "gameplay/level/EdgeCompareStruct.h"
#include "gameplay/level/Point.h"

namespace Ostrel::Core {
namespace {

constexpr float kWinDelay = 0.3f;

}  // namespace

IDrawController* ChallengeDomain::Controller() const {
    return IDrawController::Challenge();
}

IDrawScreen* ChallengeDomain::Screen() const {
    return IDrawScreen::Challenge();
}

float ChallengeDomain::WinDelay() const {
    return kWinDelay;
}

Edge* ChallengeDomain::BestEdge(Point& point, Engine::Vector3 position, const Edge* except) {
    Edge* best = nullptr;
    // The starting rank is outside the span and very far away, so a real edge beats it. A finger
    // within one chord's span at distance 0.8 ranks before one outside another's span at 0.2.
    OStruct::EdgeCompareStruct bestRank{false, kSearchFrom, 0};
    for (const auto& ref : point.GetEdges()) {
        Edge* edge = ref.Get();
        if (!edge || edge == except || edge->CheckCompleted()) continue;
        OStruct::EdgeCompareStruct rank = edge->DistanceFromAPointToStraight(position);
        if (rank.CompareStraight(bestRank)) {
            bestRank = rank;
            best = edge;
        }
    }
    return best;
}

bool ChallengeDomain::RanksBefore(Edge& candidate, Edge& current, Engine::Vector3 position) {
    return candidate.DistanceFromAPointToStraight(position).CompareStraight(
        current.DistanceFromAPointToStraight(position));
}

void ChallengeDomain::OnFirstEdgeFound(Point& start) {
    start.PlayEffect();
}

// Stopping comes first, so if both ends are the same point its ring is left playing.
void ChallengeDomain::OnEdgeFinished(Point* from, Point* reached) {
    if (from) from->StopEffect();
    if (reached) reached->PlayEffect();
}

// Clears the effect on all points of the level, so it need not know which one was pulsing.
void ChallengeDomain::OnLostByLift(IDrawController& controller) {
    const std::vector<Engine::Ref<Point>>* points = CurrentPoints(controller);
    if (!points) return;
    for (const auto& ref : *points)
        if (Point* point = ref.Get()) point->ClearEffect();
}

}  // namespace Ostrel::Core
