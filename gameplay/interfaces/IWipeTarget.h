#pragma once

namespace Ostrel::Core {

// What the skip wipe needs of the controller whose level it wipes. The classic controller is
// reached directly; the challenge controller registers itself here. A registration made by an
// engine object reads empty once that object is destroyed; World::Reset clears it.
class IWipeTarget {
public:
    virtual ~IWipeTarget() = default;
    virtual void FadeLevel() = 0;
    // Advances the stored level.
    virtual void NextLevel() = 0;
    virtual void GenerateNextLevel() = 0;
    // Phase Prepare with its entry actions.
    virtual void PhasePrepareHandle() = 0;

    static void SetChallenge(IWipeTarget* target);
    static IWipeTarget* Challenge();
};

}  // namespace Ostrel::Core
