#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>

#include <nlohmann/json.hpp>

#include "engine/base/Log.h"
#include "engine/base/Quaternion.h"
#include "engine/base/Vector3.h"

namespace Engine {

class GameObject;
class Transform;

// An object template: a builder registered under a resource path. Its identity (the pointer and
// id) is stable for the run, so pools can key on it.
class Template {
public:
    using Builder = std::function<GameObject*(Transform* parent)>;
    std::string path;
    int id = 0;
    Builder build;
};

// Instantiates a template into the scene whose hook is running (else the active scene), under
// `parent` when given. Creation hooks run after the builder and the placement, as the engine does.
GameObject* Instantiate(const Template* original, Transform* parent = nullptr);
GameObject* Instantiate(const Template* original, Vector3 position, Quaternion rotation,
                        Transform* parent = nullptr);
// Copies an object made from a template by building that template again.
GameObject* Instantiate(const GameObject* original, Transform* parent = nullptr);

// Resource lookup by path, case-insensitive, relative to the assets folder without extension.
class Resources {
public:
    static const Template* RegisterTemplate(std::string path, Template::Builder builder);
    // Null and one log line when nothing is registered under the path.
    static const Template* LoadTemplate(std::string_view path);
    static const Template* FindTemplate(std::string_view path);  // no log line
    static void UnregisterAllTemplates();

    static std::filesystem::path AssetsRoot();
    static void SetAssetsRoot(std::filesystem::path root);
    // The file for a resource path and one of the extensions (".json", ".svg"...), any case.
    static std::optional<std::filesystem::path> FindFile(std::string_view path,
                                                         std::initializer_list<std::string_view> extensions);
    static std::optional<std::string> ReadText(const std::filesystem::path& file);

    // A typed JSON data asset, loaded once and cached: the same path gives the same object.
    // T is read with nlohmann's from_json. A missing or unreadable file gives null and one log line;
    // the next call tries again.
    template <typename T>
    static std::shared_ptr<T> LoadAsset(std::string_view path) {
        std::string key = Lower(path) + "|" + typeid(T).name();
        {
            std::lock_guard lock(AssetMutex());
            auto& cache = AssetCache();
            if (auto it = cache.find(key); it != cache.end()) return std::static_pointer_cast<T>(it->second);
        }
        auto json = LoadJson(path);
        if (!json) return nullptr;
        std::shared_ptr<T> asset;
        try {
            asset = std::make_shared<T>(json->template get<T>());
        } catch (const std::exception& e) {
            Debug::LogError(Format("Resources: data asset '{0}' is damaged: {1}", path, e.what()));
            return nullptr;
        }
        std::lock_guard lock(AssetMutex());
        AssetCache()[key] = asset;
        return asset;
    }
    // Puts a ready-made asset in the cache under a path (tests, generated assets).
    template <typename T>
    static void SetAsset(std::string_view path, std::shared_ptr<T> asset) {
        std::lock_guard lock(AssetMutex());
        AssetCache()[Lower(path) + "|" + typeid(T).name()] = std::move(asset);
    }
    static std::optional<nlohmann::json> LoadJson(std::string_view path);
    static void ClearAssetCache();

    static std::string Lower(std::string_view s);

private:
    static std::map<std::string, std::shared_ptr<void>>& AssetCache();
    static std::mutex& AssetMutex();
};

}  // namespace Engine
