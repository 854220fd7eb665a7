/*
 * Loads pictures through SDL_image as tightly packed RGBA8, or reports just their size. A
 * size-only request first tries the opening bytes of the file and falls back to a full decode when
 * they do not settle it. SVG files can also be rasterised at a chosen width. Every full load ends
 * in Read, which converts the surface, copies it out and frees it.
 */
#include "engine/backend/media/SdlImageDecoder.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cctype>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <fstream>

namespace Engine {
namespace {
// A plain length ("64", "1080.5", "48px") as SDL_image's SVG reader sizes its surface: rounded up.
bool PlainLength(const std::string& tag, const char* name, int& out) {
    const size_t nameLen = std::strlen(name);
    // A match that is part of another name, or has no equals sign after it, does not end the
    // search; the next occurrence is tried.
    for (size_t at = tag.find(name); at != std::string::npos; at = tag.find(name, at + 1)) {
        // "width" inside "stroke-width" is another attribute.
        if (at == 0 || !std::isspace(static_cast<unsigned char>(tag[at - 1]))) continue;
        size_t p = at + nameLen;
        while (p < tag.size() && std::isspace(static_cast<unsigned char>(tag[p]))) ++p;
        if (p >= tag.size() || tag[p] != '=') continue;
        ++p;
        while (p < tag.size() && std::isspace(static_cast<unsigned char>(tag[p]))) ++p;
        if (p >= tag.size() || (tag[p] != '"' && tag[p] != '\'')) return false;
        const char quote = tag[p++];
        const size_t end = tag.find(quote, p);
        if (end == std::string::npos) return false;
        std::string value = tag.substr(p, end - p);
        // "48px" becomes "48". Values such as "100%" or "2em" fail the character test below,
        // because their pixel size is not evident from the number alone.
        if (value.size() > 2 && value.compare(value.size() - 2, 2, "px") == 0) value.resize(value.size() - 2);
        if (value.empty() || value.find_first_not_of("0123456789.") != std::string::npos) return false;
        char* stop = nullptr;
        const double v = std::strtod(value.c_str(), &stop);
        // "1.2.3" passes the character test, but strtod stops at the second dot and the leftover
        // text rejects it. Lengths below 1 or above 16384 are also left to the full decode.
        if (*stop != '\0' || !(v >= 1) || v > 16384) return false;
        out = static_cast<int>(std::ceil(v));
        return true;
    }
    return false;
}

// An image's size read from its header, without rasterising it: a PNG's IHDR, or the plain width
// and height of an SVG's root element. False when unsure; the caller then decodes in full.
bool SizeFromHeader(const std::string& file, int& width, int& height) {
    std::ifstream in(file, std::ios::binary);
    char head[4096];
    in.read(head, sizeof head);
    // Only the bytes actually read are kept. A file that cannot be opened gives an empty string,
    // matches nothing and returns false.
    const std::string bytes(head, static_cast<size_t>(in.gcount()));
    // A PNG starts with an 8-byte signature, then a 4-byte chunk length and the name IHDR, which
    // puts the width at byte 16 and the height at 20; hence the minimum of 24 bytes.
    if (bytes.size() >= 24 && bytes.compare(0, 8, "\x89PNG\r\n\x1a\n") == 0 &&
        bytes.compare(12, 4, "IHDR") == 0) {
        // Reads a big-endian number: the bytes 0, 0, 4, 0 give 1024. Going through uint8_t stops
        // bytes above 127 from being sign-extended.
        auto be = [&](size_t at) {
            return static_cast<uint32_t>(static_cast<uint8_t>(bytes[at])) << 24 |
                   static_cast<uint32_t>(static_cast<uint8_t>(bytes[at + 1])) << 16 |
                   static_cast<uint32_t>(static_cast<uint8_t>(bytes[at + 2])) << 8 |
                   static_cast<uint32_t>(static_cast<uint8_t>(bytes[at + 3]));
        };
        const uint32_t w = be(16), h = be(20);
        if (w == 0 || h == 0 || w > 16384 || h > 16384) return false;
        width = static_cast<int>(w), height = static_cast<int>(h);
        return true;
    }
    const size_t open = bytes.find("<svg");
    if (open == std::string::npos) return false;
    // The root tag must close within the bytes read; otherwise an attribute could be cut off or
    // missed.
    const size_t close = bytes.find('>', open);
    if (close == std::string::npos) return false;
    const std::string tag = bytes.substr(open, close - open);
    // width may already be written when height fails, so both count only if the result is true.
    return PlainLength(tag, "width", width) && PlainLength(tag, "height", height);
}
}  // namespace

bool SdlImageDecoder::Decode(const std::string& file, bool wantPixels, int& width, int& height,
                             std::vector<uint8_t>& rgba, std::string& error) {
    // Asked for the size alone, a scene load reads headers instead of rasterising every picture.
    if (!wantPixels && SizeFromHeader(file, width, height)) return true;
    // A failed load arrives in Read as null and is reported there. On the header path above, rgba
    // is left untouched.
    return Read(IMG_Load(file.c_str()), wantPixels, width, height, rgba, error);
}

bool SdlImageDecoder::DecodeScaled(const std::string& file, int& width, int& height,
                                   std::vector<uint8_t>& rgba, std::string& error) {
    // Chosen by the file name's ending, ignoring case. Other pictures decode at their own size,
    // and the width passed in is overwritten.
    const bool svg = file.size() > 4 && SDL_strcasecmp(file.c_str() + file.size() - 4, ".svg") == 0;
    if (!svg) return Decode(file, true, width, height, rgba, error);
    SDL_RWops* src = SDL_RWFromFile(file.c_str(), "rb");
    if (!src) {
        error = SDL_GetError();
        return false;
    }
    // width is the wanted width on entry and the actual one on return. The 0 for height lets it
    // follow from the picture's proportions.
    SDL_Surface* loaded = IMG_LoadSizedSVG_RW(src, width, 0);
    SDL_RWclose(src);
    return Read(loaded, true, width, height, rgba, error);
}

// Takes ownership of loaded and frees it as soon as the converted copy has been attempted, so
// callers must not touch it afterwards.
bool SdlImageDecoder::Read(SDL_Surface* loaded, bool wantPixels, int& width, int& height,
                           std::vector<uint8_t>& rgba, std::string& error) {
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
    // The size is reported in either case; without wantPixels, rgba keeps its old contents.
    width = converted->w;
    height = converted->h;
    if (wantPixels) {
        rgba.resize(static_cast<size_t>(width) * height * 4);
        SDL_LockSurface(converted);
        // Rows are copied one at a time to leave out any padding at their ends in the surface.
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
