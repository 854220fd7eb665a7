#include "engine/ui/Font.h"

#include <SDL_ttf.h>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <mutex>

#include "engine/base/Log.h"

namespace Engine {
namespace {

struct FontCache {
    std::mutex mutex;
    bool initTried = false;
    bool ok = false;
    std::map<std::pair<int, int>, TTF_Font*> faces;
};

FontCache& Cache() {
    static auto* c = new FontCache();  // fonts stay open for the run
    return *c;
}

const char* FileName(FontStyle s) {
    switch (s) {
        case FontStyle::Bold:
            return "DejaVuSans-Bold.ttf";
        case FontStyle::Italic:
            return "DejaVuSans-Oblique.ttf";
        case FontStyle::BoldItalic:
            return "DejaVuSans-BoldOblique.ttf";
        default:
            return "DejaVuSans.ttf";
    }
}

std::string FontDir() {
    if (const char* env = std::getenv("OSTREL_FONT_DIR"); env && *env) return env;
    return "/usr/share/fonts/truetype/dejavu";
}

}  // namespace

std::string Font::FilePath(FontStyle style) {
    return FontDir() + "/" + FileName(style);
}

bool Font::Available() {
    auto& c = Cache();
    std::lock_guard lock(c.mutex);
    if (!c.initTried) {
        c.initTried = true;
        c.ok = (TTF_WasInit() || TTF_Init() == 0) && std::filesystem::exists(FilePath(FontStyle::Normal));
        if (!c.ok)
            Debug::LogWarning(
                Format("Font: DejaVu Sans not found in '{0}'; text is measured by estimate", FontDir()));
    }
    return c.ok;
}

_TTF_Font* Font::Get(FontStyle style, int pixelSize) {
    if (!Available()) return nullptr;
    pixelSize = pixelSize < 1 ? 1 : (pixelSize > 512 ? 512 : pixelSize);
    auto& c = Cache();
    std::lock_guard lock(c.mutex);
    auto key = std::make_pair(static_cast<int>(style), pixelSize);
    if (auto it = c.faces.find(key); it != c.faces.end()) return it->second;
    TTF_Font* f = TTF_OpenFont(FilePath(style).c_str(), pixelSize);
    if (!f && style != FontStyle::Normal) f = TTF_OpenFont(FilePath(FontStyle::Normal).c_str(), pixelSize);
    if (!f) Debug::LogWarning(Format("Font: cannot open '{0}': {1}", FilePath(style), TTF_GetError()));
    c.faces[key] = f;
    return f;
}

float Font::Measure(std::string_view utf8, FontStyle style, int pixelSize) {
    if (utf8.empty()) return 0;
    if (TTF_Font* f = Get(style, pixelSize)) {
        int w = 0, h = 0;
        std::string s(utf8);
        if (TTF_SizeUTF8(f, s.c_str(), &w, &h) == 0) return static_cast<float>(w);
    }
    return static_cast<float>(utf8.size()) * pixelSize * 0.6f;
}

float Font::LineHeight(FontStyle style, int pixelSize) {
    if (TTF_Font* f = Get(style, pixelSize)) return static_cast<float>(TTF_FontLineSkip(f));
    return pixelSize * 1.17f;
}

float Font::Ascent(FontStyle style, int pixelSize) {
    if (TTF_Font* f = Get(style, pixelSize)) return static_cast<float>(TTF_FontAscent(f));
    return pixelSize * 0.93f;
}

}  // namespace Engine
