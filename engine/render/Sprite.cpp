/*
 * Loads sprites by resource path through a shared cache and builds them from textures. Load looks
 * in the cache, finds the file, has Texture read it and passes the result to Create, which fills
 * in the geometry. Failures are cached as well, so a missing file is searched for and logged once
 * until the cache is cleared.
 */
#include "engine/render/Sprite.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <mutex>
#include <string>

#include "engine/base/Log.h"
#include "engine/core/Resources.h"

namespace Engine {
namespace {
struct SpriteCache {
    std::mutex mutex;
    std::map<std::string, std::shared_ptr<Sprite>, std::less<>> byPath;  // null entries: known failures
    bool decodeOnLoad = false;
};
SpriteCache& Cache() {
    static SpriteCache cache;
    return cache;
}

// The image decoder draws as much of a cut-short SVG as it can parse and says nothing, so a file
// that ends before its picture does is told here: an SVG ends with its closing tag, a PNG with
// its IEND chunk. Empty when the file looks whole (or cannot be read: the decoder reports that).
std::string CutShortReason(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (!in && !in.eof()) return {};
    std::string ext = Resources::Lower(file.extension().string());
    if (ext == ".svg")
        return Resources::Lower(bytes).rfind("</svg") == std::string::npos ? "no closing </svg>" : "";
    // The search includes the four bytes after the chunk's name, so the letters IEND alone
    // elsewhere in the data do not count.
    if (ext == ".png")
        return bytes.find(std::string("IEND\xAE\x42\x60\x82", 8)) == std::string::npos ? "no IEND chunk" : "";
    return {};
}
}  // namespace

std::shared_ptr<Sprite> Sprite::Load(std::string_view path) {
    auto& cache = Cache();
    // Lower-cased, so paths that differ only in case share one entry.
    std::string key = Resources::Lower(path);
    {
        // The lock is released before the file is read, so a slow load does not block other
        // threads' lookups.
        std::lock_guard lock(cache.mutex);
        if (auto it = cache.byPath.find(key); it != cache.byPath.end()) return it->second;
    }
    std::shared_ptr<Sprite> sprite;
    auto file = Resources::FindFile(path, {".svg", ".png"});
    if (!file) {
        Debug::LogError(
            Format("Sprite: no .svg or .png for '{0}' under {1}", path, Resources::AssetsRoot().string()));
    } else if (auto texture = Texture::LoadFile(file->string(), cache.decodeOnLoad)) {
        if (std::string why = CutShortReason(*file); !why.empty())
            Debug::LogWarning(Format("Sprite: image '{0}' is cut short ({1}); only part of it can be drawn",
                                     file->string(), why));
        sprite = Create(std::move(texture));
        sprite->path = std::string(path);
        sprite->name = file->stem().string();
    }
    std::lock_guard lock(cache.mutex);
    // If another thread loaded the same path meanwhile, emplace keeps its entry and this sprite is
    // dropped, so both callers get the same one.
    return cache.byPath.emplace(key, sprite).first->second;
}

std::shared_ptr<Sprite> Sprite::Create(std::shared_ptr<Texture> texture, float pixelsPerUnit, Vector2 pivot) {
    // The size is read before the texture is moved away below; a null texture gives an empty rect.
    Rect rect = texture
                    ? Rect(0, 0, static_cast<float>(texture->width()), static_cast<float>(texture->height()))
                    : Rect();
    return Create(std::move(texture), rect, pivot, pixelsPerUnit);
}

std::shared_ptr<Sprite> Sprite::Create(std::shared_ptr<Texture> texture, Rect rect, Vector2 pivot,
                                       float pixelsPerUnit) {
    auto s = std::make_shared<Sprite>();
    s->texture = std::move(texture);
    s->textureRect = rect;
    s->width = rect.width;
    s->height = rect.height;
    s->pivot = pivot;
    // WorldSize divides by this, so zero and negative values become 100. A sprite 200 pixels wide
    // is then 2 units wide.
    s->pixelsPerUnit = pixelsPerUnit > 0 ? pixelsPerUnit : 100.0f;
    return s;
}

// Affects later loads only; sprites already cached stay as they are.
void Sprite::SetDecodeOnLoad(bool decode) {
    std::lock_guard lock(Cache().mutex);
    Cache().decodeOnLoad = decode;
}

// Sprites still held elsewhere live on, but the next Load of their path makes a new object.
void Sprite::ClearCache() {
    std::lock_guard lock(Cache().mutex);
    Cache().byPath.clear();
}

std::shared_ptr<Sprite> Sprite::LoadOrNamed(std::string_view path) {
    if (path.empty()) return nullptr;
    if (auto loaded = Load(path)) return loaded;
    auto sprite = std::make_shared<Sprite>();
    sprite->path = std::string(path);
    auto slash = sprite->path.find_last_of('/');
    sprite->name = slash == std::string::npos ? sprite->path : sprite->path.substr(slash + 1);
    return sprite;
}

}  // namespace Engine
