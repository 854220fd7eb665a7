/*
 * Opens font files through SDL_ttf and gives the UI a face that measures text and renders it to
 * white RGBA8 pixels, with the glyph shape in the alpha. Ready has to succeed before Open is
 * called, since SDL_ttf opens no font until it is initialised. Each face owns its font handle.
 */
#include "engine/backend/media/SdlFontLoader.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <cstring>

namespace Engine {
namespace {

class TtfFace final : public FontLoader::Face {
public:
    explicit TtfFace(TTF_Font* font) : font_(font) {}
    ~TtfFace() override {
        // After SDL_ttf has shut down, closing a font would use a library that is gone, so a face
        // that outlives it leaves the handle alone.
        if (TTF_WasInit()) TTF_CloseFont(font_);
    }
    // A copy would close the same font twice.
    TtfFace(const TtfFace&) = delete;
    TtfFace& operator=(const TtfFace&) = delete;

    bool Size(std::string_view utf8, int& width, int& height) override {
        // A string_view need not end in a null byte, which SDL_ttf relies on.
        std::string s(utf8);
        return TTF_SizeUTF8(font_, s.c_str(), &width, &height) == 0;
    }
    int LineSkip() override { return TTF_FontLineSkip(font_); }
    int Ascent() override { return TTF_FontAscent(font_); }

    bool Render(std::string_view utf8, int& width, int& height, std::vector<uint8_t>& rgba) override {
        std::string s(utf8);
        SDL_Surface* glyphs = TTF_RenderUTF8_Blended(font_, s.c_str(), SDL_Color{255, 255, 255, 255});
        if (!glyphs) return false;
        // On a little-endian machine this packed format lies in memory as the bytes R, G, B, A.
        SDL_Surface* converted = SDL_ConvertSurfaceFormat(glyphs, SDL_PIXELFORMAT_ABGR8888, 0);
        SDL_FreeSurface(glyphs);
        if (!converted) return false;
        width = converted->w;
        height = converted->h;
        rgba.resize(static_cast<size_t>(width) * height * 4);
        // Copied row by row because the surface's pitch may be wider than its pixels, while rgba
        // is packed tightly.
        for (int y = 0; y < height; ++y)
            std::memcpy(rgba.data() + static_cast<size_t>(y) * width * 4,
                        static_cast<uint8_t*>(converted->pixels) + static_cast<size_t>(y) * converted->pitch,
                        static_cast<size_t>(width) * 4);
        SDL_FreeSurface(converted);
        return true;
    }

private:
    TTF_Font* font_;
};

}  // namespace

// Can be called repeatedly: SDL_ttf is initialised only when it is not already running.
bool SdlFontLoader::Ready(std::string& error) {
    if (TTF_WasInit() || TTF_Init() == 0) return true;
    error = TTF_GetError();
    return false;
}

std::unique_ptr<FontLoader::Face> SdlFontLoader::Open(const std::string& file, int pixelSize,
                                                      std::string& error) {
    TTF_Font* font = TTF_OpenFont(file.c_str(), pixelSize);
    if (!font) {
        error = TTF_GetError();
        return nullptr;
    }
    return std::make_unique<TtfFace>(font);
}

}  // namespace Engine
