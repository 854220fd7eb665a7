#pragma once

#include "gameplay/domains/DrawDomain.h"

namespace Ostrel::Core {

// The stroke input of the tutorial screen: every rule of the classic draw field, reported to the
// tutorial controller, which decides at once. A touch counts only once the figure's opening has
// ended, so no stroke can begin under the demonstration's reset.
class TutorialDomain : public DrawDomain {
protected:
    IDrawController* Controller() const override;
    IDrawScreen* Screen() const override;
    const std::vector<Engine::Ref<Point>>* CurrentPoints(IDrawController& controller) const override;
    float WinDelay() const override { return 0; }
    bool TakesInput() const override;
};

}  // namespace Ostrel::Core
