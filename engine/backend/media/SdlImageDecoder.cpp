#include "engine/backend/media/SdlImageDecoder.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstring>

namespace Engine {

bool SdlImageDecoder::Decode(const std::string& file, bool wantPixels, int& width, int& height,
                             std::vector<uint8_t>& rgba, std::string& error) {
    SDL_Surface* loaded = IMG_Load(file.c_str());
    if (!loaded) {
        error = IMG_GetError();
        return false;
    }
    SDL_Surface* converted = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    if (!converted) {
        error = std::string("cannot convert: ") + SDL_GetError();
        return false;
    }
    width = converted->w;
    height = converted->h;
    if (wantPixels) {
        rgba.resize(static_cast<size_t>(width) * height * 4);
        SDL_LockSurface(converted);
        for (int y = 0; y < height; ++y)
            std::memcpy(
                rgba.data() + static_cast<size_t>(y) * width * 4,
                static_cast<const uint8_t*>(converted->pixels) + static_cast<size_t>(y) * converted->pitch,
                static_cast<size_t>(width) * 4);
        SDL_UnlockSurface(converted);
    }
    SDL_FreeSurface(converted);
    return true;
}

}  // namespace Engine
