/*
 * Opens and caches font faces by style and pixel size, and answers text measurements from them.
 * Each measurement goes through Get, which first asks Available whether the installed loader and
 * the regular font file can be used; if not, sizes come from fixed ratios. One mutex guards the
 * loader, its probe result and the faces.
 */
#include "engine/ui/Font.h"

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
    std::shared_ptr<FontLoader> loader;
    // Keyed by style and clamped pixel size. The cache owns the faces, so callers of Get borrow
    // them.
    std::map<std::pair<int, int>, std::unique_ptr<FontLoader::Face>> faces;  // null for a failed open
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
    // An empty variable counts as unset.
    if (const char* env = std::getenv("OSTREL_FONT_DIR"); env && *env) return env;
    return "/usr/share/fonts/truetype/dejavu";
}

}  // namespace

std::string Font::FilePath(FontStyle style) {
    return FontDir() + "/" + FileName(style);
}

void Font::SetLoader(std::shared_ptr<FontLoader> loader) {
    auto& c = Cache();
    std::lock_guard lock(c.mutex);
    if (c.loader == loader) return;
    // Faces are destroyed while their loader is still held, and pointers from Get end here.
    // Clearing initTried makes the next Available probe the new loader.
    c.faces.clear();
    c.loader = std::move(loader);
    c.initTried = false;
    c.ok = false;
}

bool Font::Available() {
    auto& c = Cache();
    std::lock_guard lock(c.mutex);
    if (!c.initTried) {
        c.initTried = true;
        // This text stands when no loader is set, because the && then skips Ready.
        std::string error = "no font loader installed";
        c.ok = c.loader && c.loader->Ready(error);
        if (c.ok && !std::filesystem::exists(FilePath(FontStyle::Normal))) {
            c.ok = false;
            error = "DejaVu Sans not found in '" + FontDir() + "'";
        }
        if (!c.ok) Debug::LogWarning(Format("Font: {0}; text is measured by estimate", error));
    }
    return c.ok;
}

FontLoader::Face* Font::Get(FontStyle style, int pixelSize) {
    // Must run before the lock below: Available takes the same mutex, which is not recursive.
    if (!Available()) return nullptr;
    // Limits sizes to 1 to 512, so 600 shares the face of 512.
    pixelSize = pixelSize < 1 ? 1 : (pixelSize > 512 ? 512 : pixelSize);
    auto& c = Cache();
    std::lock_guard lock(c.mutex);
    auto key = std::make_pair(static_cast<int>(style), pixelSize);
    if (auto it = c.faces.find(key); it != c.faces.end()) return it->second.get();
    std::string error;
    auto face = c.loader->Open(FilePath(style), pixelSize, error);
    // A missing style falls back to the regular face, cached under the requested style.
    if (!face && style != FontStyle::Normal)
        face = c.loader->Open(FilePath(FontStyle::Normal), pixelSize, error);
    if (!face) Debug::LogWarning(Format("Font: cannot open '{0}': {1}", FilePath(style), error));
    // A null is stored too, so a failed open is neither retried nor logged again.
    return (c.faces[key] = std::move(face)).get();
}

float Font::Measure(std::string_view utf8, FontStyle style, int pixelSize) {
    if (utf8.empty()) return 0;
    if (FontLoader::Face* f = Get(style, pixelSize)) {
        int w = 0, h = 0;
        if (f->Size(utf8, w, h)) return static_cast<float>(w);
    }
    // Estimates by bytes, not characters: "Play" at 20 pixels gives 4 * 20 * 0.6 = 48.
    return static_cast<float>(utf8.size()) * pixelSize * 0.6f;
}

float Font::LineHeight(FontStyle style, int pixelSize) {
    if (FontLoader::Face* f = Get(style, pixelSize)) return static_cast<float>(f->LineSkip());
    // At 20 pixels this gives 23.4, and the ascent estimate below gives 18.6.
    return pixelSize * 1.17f;
}

float Font::Ascent(FontStyle style, int pixelSize) {
    if (FontLoader::Face* f = Get(style, pixelSize)) return static_cast<float>(f->Ascent());
    return pixelSize * 0.93f;
}

}  // namespace Engine
