#pragma once

namespace Engine {

// Hands the URL opener's addresses to the desktop through SDL, which starts the desktop's own
// opener directly (no shell sees the address).
class SdlUrlOpener {
public:
    static void Install();
};

}  // namespace Engine
