// Linked into every test program: tests load images, measure and draw text and open the dummy
// audio device through the same backend media the game uses.
#include "engine/backend/media/Media.h"

namespace {
[[maybe_unused]] const bool g_media = [] {
    Engine::Media::Install();
    return true;
}();
}  // namespace
