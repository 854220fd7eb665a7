/*
 * Indexes an archive's assets by resource path and keeps the coin count in the player preferences,
 * raising an event on each store, even when the value is unchanged.
 */
#include "framework/pool/ResourceManager.h"

#include "engine/prefs/PlayerPrefs.h"

void ResourceManager::SetAssetArchive(std::shared_ptr<AssetArchive> archive) {
    mainArchive = std::move(archive);
    if (!mainArchive) return;
    const std::string prefix = "assets/resources/";
    for (const std::string& name : mainArchive->GetAllAssetNames()) {
        std::string path = name;
        for (size_t at; (at = path.find(prefix)) != std::string::npos;) path.erase(at, prefix.size());
        // Cuts from the first dot, so "assets/resources/popups/shoppopup.prefab" is filed as
        // "popups/shoppopup", with the full name as its value.
        if (auto dot = path.find('.'); dot != std::string::npos) path.erase(dot);
        archivePaths[path] = name;
    }
}

bool ResourceManager::IsAssetPathInArchive(std::string_view path) const {
    return mainArchive && archivePaths.count(Engine::Resources::Lower(path)) > 0;
}

int ResourceManager::Coins() {
    return Engine::PlayerPrefs::GetInt("Coins", 0);
}

void ResourceManager::SetCoins(int value) {
    Engine::PlayerPrefs::SetInt("Coins", value);
    CoinsChanged.Invoke(value);
}
