/*
 * Keeps the template registry, finds and reads asset files, and turns templates into objects.
 * Template paths are normalised to one lower-case key, while file paths are matched against the
 * real directory entries step by step. Both Instantiate forms that take a template end in Build,
 * which runs the builder, places the result and only then lets creation hooks go. The registry and
 * the asset cache last for the whole process, and the cache is shared under AssetMutex.
 */
#include "engine/core/Resources.h"

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <unordered_map>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"

namespace Engine {
namespace {

struct TemplateRegistry {
    std::unordered_map<std::string, std::unique_ptr<Template>> byPath;
    int nextId = 1;
};

TemplateRegistry& Registry() {
    // Allocated once and never deleted, so code that runs during static destruction can still use
    // it.
    static TemplateRegistry* r = new TemplateRegistry();
    return *r;
}

// The environment is read once, on first use; an unset or empty variable falls back to the
// built-in folder. Later changes go through SetAssetsRoot.
std::filesystem::path& Root() {
    static std::filesystem::path root = [] {
        if (const char* env = std::getenv("OSTREL_ASSETS_DIR"); env && *env)
            return std::filesystem::path(env);
        return std::filesystem::path(OSTREL_DEFAULT_ASSETS_DIR);
    }();
    return root;
}

// "//UI/Button" becomes "ui/button". Only leading slashes are dropped; a trailing or doubled inner
// slash still makes a different key.
std::string NormalisePath(std::string_view path) {
    std::string p = Resources::Lower(path);
    while (!p.empty() && p.front() == '/') p.erase(p.begin());
    return p;
}

}  // namespace

std::string Resources::Lower(std::string_view s) {
    std::string out(s);
    // tolower is undefined for negative values, which a plain char can hold for non-ASCII bytes,
    // hence the cast.
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

const Template* Resources::RegisterTemplate(std::string path, Template::Builder builder) {
    auto& reg = Registry();
    std::string key = NormalisePath(path);
    auto& slot = reg.byPath[key];
    // Registering a path again keeps the Template and its id and swaps only the path text and
    // builder, so pointers already handed out see the new builder.
    if (!slot) {
        slot = std::make_unique<Template>();
        slot->id = reg.nextId++;
    }
    slot->path = std::move(path);
    slot->build = std::move(builder);
    return slot.get();
}

const Template* Resources::FindTemplate(std::string_view path) {
    auto& reg = Registry();
    auto it = reg.byPath.find(NormalisePath(path));
    return it == reg.byPath.end() ? nullptr : it->second.get();
}

const Template* Resources::LoadTemplate(std::string_view path) {
    const Template* t = FindTemplate(path);
    if (!t) Debug::LogWarning(Format("Resources: no template at '{0}'", path));
    return t;
}

void Resources::UnregisterAllTemplates() {
    // This deletes the templates, so earlier pointers to them must not be used afterwards. nextId
    // keeps counting, so new registrations get new ids.
    Registry().byPath.clear();
}

std::filesystem::path Resources::AssetsRoot() {
    return Root();
}
void Resources::SetAssetsRoot(std::filesystem::path root) {
    // Assets already cached stay in use after the root changes, until ClearAssetCache is called.
    Root() = std::move(root);
}

// Descends one path part at a time, comparing lower-cased names, so it also works on
// case-sensitive file systems. For "Data/Levels" with ".json", it enters a folder named "data" and
// accepts a file named "LEVELS.JSON". Empty parts are ignored, and an empty path finds nothing.
std::optional<std::filesystem::path> Resources::FindFile(std::string_view path,
                                                         std::initializer_list<std::string_view> extensions) {
    namespace fs = std::filesystem;
    fs::path cur = Root();
    std::string p(path);
    std::vector<std::string> parts;
    std::stringstream ss(p);
    for (std::string part; std::getline(ss, part, '/');)
        if (!part.empty()) parts.push_back(part);
    if (parts.empty()) return std::nullopt;
    std::error_code ec;
    for (size_t i = 0; i < parts.size(); ++i) {
        bool last = i + 1 == parts.size();
        std::string want = Lower(parts[i]);
        std::optional<fs::path> found;
        // The error_code overload reports a missing folder as false instead of throwing.
        if (!fs::is_directory(cur, ec)) return std::nullopt;
        for (auto& entry : fs::directory_iterator(cur, ec)) {
            std::string name = Lower(entry.path().filename().string());
            if (!last) {
                if (name == want && entry.is_directory(ec)) {
                    found = entry.path();
                    break;
                }
                continue;
            }
            // The first directory entry that fits any extension wins, so the order of the
            // extensions gives no priority when several files match.
            for (std::string_view ext : extensions) {
                if (name == want + Lower(ext) && entry.is_regular_file(ec)) {
                    found = entry.path();
                    break;
                }
            }
            if (found) break;
        }
        if (!found) return std::nullopt;
        cur = *found;
    }
    return cur;
}

std::optional<std::string> Resources::ReadText(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream ss;
    ss << in.rdbuf();
    // An empty file gives an empty string rather than nullopt; LoadJson then reports it as invalid
    // JSON.
    return ss.str();
}

std::optional<nlohmann::json> Resources::LoadJson(std::string_view path) {
    auto file = FindFile(path, {".json"});
    if (!file) {
        Debug::LogWarning(Format("Resources: no data asset at '{0}'", path));
        return std::nullopt;
    }
    auto text = ReadText(*file);
    if (!text) {
        Debug::LogError(Format("Resources: cannot read '{0}'", file->string()));
        return std::nullopt;
    }
    // With exceptions turned off, a parse error comes back as a discarded value, which is checked
    // next.
    auto json = nlohmann::json::parse(*text, nullptr, false);
    if (json.is_discarded()) {
        Debug::LogError(Format("Resources: '{0}' is not valid JSON", file->string()));
        return std::nullopt;
    }
    return json;
}

// Callers must hold AssetMutex for as long as they use the returned map.
std::map<std::string, std::shared_ptr<void>>& Resources::AssetCache() {
    static auto* cache = new std::map<std::string, std::shared_ptr<void>>();
    return *cache;
}

std::mutex& Resources::AssetMutex() {
    static auto* m = new std::mutex();
    return *m;
}

void Resources::ClearAssetCache() {
    std::lock_guard lock(AssetMutex());
    // Only the cache's own references are dropped; an asset still held elsewhere stays alive, and
    // the next load makes a separate object.
    AssetCache().clear();
}

namespace {
GameObject* Build(const Template* original, Transform* parent, const Vector3* position,
                  const Quaternion* rotation) {
    if (!original || !original->build) {
        Debug::LogError("Instantiate: the template is null");
        return nullptr;
    }
    GameObject* go = nullptr;
    {
        // Creation hooks wait until the builder and the placement are done.
        World::ConstructionScope scope;
        try {
            go = original->build(parent);
        } catch (const std::exception& e) {
            Debug::LogError(Format("Instantiate: building '{0}' failed: {1}", original->path, e.what()));
        }
        if (!go) return nullptr;
        // Set while the scope is still open, so creation hooks can already see the source
        // template.
        go->SetSourceTemplate(original);
        // The builder is given the parent but may not have used it. Parenting comes before
        // position and rotation so that these are applied under the final parent.
        if (parent && go->transform()->parent() != parent) go->transform()->SetParent(parent, false);
        if (position) go->transform()->SetPosition(*position);
        if (rotation) go->transform()->SetRotation(*rotation);
    }
    // Closing the scope can run creation hooks, and one may tear the object down; the caller then
    // gets null.
    return go->IsAlive() ? go : nullptr;
}
}  // namespace

GameObject* Instantiate(const Template* original, Vector3 position, Quaternion rotation, Transform* parent) {
    return Build(original, parent, &position, &rotation);
}

GameObject* Instantiate(const Template* original, Transform* parent) {
    return Build(original, parent, nullptr, nullptr);
}

// The copy is a fresh build, so changes made to the original since its creation are not carried
// over.
GameObject* Instantiate(const GameObject* original, Transform* parent) {
    if (!original || !original->sourceTemplate()) {
        Debug::LogError("Instantiate: only objects made from a template can be copied");
        return nullptr;
    }
    return Instantiate(original->sourceTemplate(), parent);
}

}  // namespace Engine
