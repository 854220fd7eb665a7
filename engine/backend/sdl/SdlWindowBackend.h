#pragma once

#include <string>

namespace Engine {

// The desktop window: a resizable window with an accelerated, vsynced renderer where the system
// has one (software otherwise). Each frame it turns window events into input, steps the frame loop
// on the real clock and draws the frame's draw list.
class SdlWindowBackend {
public:
    // False with the reason when there is no display (or no window can be made). Installs what the
    // engine asks the backend to make (image decoding, fonts, the audio device) either way.
    static bool Open(int width, int height, std::string& error);
    // Runs until quit is asked for (closing the window asks), then closes the window.
    static int Run();
    static void Close();
    // Turns one SDL event into input, focus, pause or quit. Works with no window open (the display
    // size stands in for the window's), so the mapping can be tested with synthetic events.
    static void HandleEvent(const void* sdlEvent);
};

}  // namespace Engine
