#pragma once

namespace Ostrel::Core {

// The hint playback's clock: a value running linearly from `from` to `to` over `duration`
// seconds, restarting from `from` at the end of each cycle, without end. The level advances it
// from its own update with the frame's game time.
class HintTimeline {
public:
    void Start(float from, float to, float duration);
    void Stop() { playing_ = false; }
    bool IsPlaying() const { return playing_; }

    // Moves the clock on and returns the value at the new time.
    float Advance(float deltaTime);
    float Value() const;
    double Elapsed() const { return elapsed_; }

private:
    float from_ = 0;
    float to_ = 0;
    float duration_ = 0;
    double elapsed_ = 0;
    bool playing_ = false;
};

}  // namespace Ostrel::Core
