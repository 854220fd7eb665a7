#pragma once

#include "gameplay/domains/DrawDomain.h"

namespace Ostrel::Core {

// The stroke input of the challenge play screen: the classic rules, reported to the challenge
// controller, with candidate edges ranked by the finger's test against each edge's straight chord
// (a finger within the chord's span first, then the smaller distance). The point where the
// current edge began pulses its ring, and the win's end phase follows sooner.
class ChallengeDomain : public DrawDomain {
protected:
    IDrawController* Controller() const override;
    IDrawScreen* Screen() const override;
    float WinDelay() const override;

    Edge* BestEdge(Point& point, Engine::Vector3 position, const Edge* except) override;
    bool RanksBefore(Edge& candidate, Edge& current, Engine::Vector3 position) override;

    void OnFirstEdgeFound(Point& start) override;
    void OnEdgeFinished(Point* from, Point* reached) override;
    // A ring left running would outlive the lost stroke.
    void OnLostByLift(IDrawController& controller) override;
};

}  // namespace Ostrel::Core
