/*
 * Registers a callback that gives an address to SDL_OpenURL, returning true on success and logging
 * SDL's error text on failure.
 */
#include "engine/backend/sdl/SdlUrlOpener.h"

#include <SDL.h>

#include "engine/base/Log.h"
#include "engine/device/UrlOpener.h"

namespace Engine {

void SdlUrlOpener::Install() {
    UrlOpener::SetDesktopOpener([](const std::string& url) {
        if (SDL_OpenURL(url.c_str()) == 0) return true;
        Debug::LogWarning(Format("Window: SDL_OpenURL failed: {0}", SDL_GetError()));
        return false;
    });
}

}  // namespace Engine
