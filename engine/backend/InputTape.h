#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/backend/Input.h"

namespace Engine {

// A play's input on tape, so that it can be played again frame for frame. Recording writes JSON
// lines: a header with the run's random seed and window size, then per frame its delta, the
// display size when it changes, and the pointer and key events the input stage took, each with
// its frame number. Replaying feeds the recorded frames back: the backend takes each frame's
// delta from the tape, and the input stage takes the frame's recorded events in place of live
// ones, so they reach the game through the same path.
class InputTape {
public:
    struct Header {
        uint32_t seed = 0;
        int width = 0, height = 0;
    };

    // False (with one log line) when the file cannot be written; the run goes on unrecorded.
    static bool StartRecording(const std::string& file, Header header);
    static void StopRecording();
    // False (with one log line) when the file cannot be read or holds no frames. Lines that do
    // not parse end the tape there, with one log line.
    static bool LoadReplay(const std::string& file);
    static bool Replaying();
    static const Header& ReplayHeader();
    // The next recorded frame's delta; false once the tape has run out (replay then ends and
    // input is live again). Applies the frame's recorded display size.
    static bool NextDelta(float& delta);

    // The input stage's side: records the frame's queued events, or, replaying, puts the tape's
    // events for this frame in their place.
    static void AtDelivery(std::vector<PointerEvent>& pointers, std::vector<KeyCode>& keys);
    static void Reset();
};

}  // namespace Engine
