#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/core/Resources.h"
#include "engine/render/Sprite.h"
#include "framework/messages/OwnedEvent.h"
#include "framework/pool/AssetArchive.h"
#include "framework/singletons/Singleton.h"
#include "framework/utils/Utils.h"

// Loads resources by lower-cased path (the popup templates are named in mixed case), and keeps
// the template's stored "Coins".
class ResourceManager : public Singleton<ResourceManager> {
public:
    std::shared_ptr<AssetArchive> mainArchive;
    std::map<std::string, std::string> archivePaths;
    static inline Vantix::OwnedEvent<int> CoinsChanged;

    // Templates (Engine::Template) give a const Template*, sprites a shared_ptr<Sprite>, data assets a
    // shared_ptr<T>; null when the resources hold nothing under the path (callers log and skip).
    template <typename T>
    auto Load(std::string_view path) {
        std::string lowered = Engine::Resources::Lower(path);
        if constexpr (std::is_same_v<T, Engine::Template>) {
            if (Utils::IsUseLocalArchive() && IsAssetPathInArchive(lowered) && mainArchive)
                return mainArchive->LoadTemplate(archivePaths[lowered]);
            return Engine::Resources::FindTemplate(lowered);
        } else if constexpr (std::is_same_v<T, Engine::Sprite>) {
            return Engine::Sprite::Load(lowered);
        } else {
            return Engine::Resources::LoadAsset<T>(lowered);
        }
    }

    void SetAssetArchive(std::shared_ptr<AssetArchive> archive);
    bool IsAssetPathInArchive(std::string_view path) const;

    static int Coins();
    // Stores the value, then raises CoinsChanged with it.
    static void SetCoins(int value);
};
