#pragma once

namespace Engine {

// What the engine asks the backends to make: image decoding for textures, font faces for the UI
// and the audio device for the mixer, all through SDL's satellite libraries. Both backends install
// it; so do tests and tools that load images, measure text or play sound.
class Media {
public:
    // Idempotent.
    static void Install();
};

}  // namespace Engine
