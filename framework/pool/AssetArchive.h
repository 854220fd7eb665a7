#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Engine {
class Template;
}

// A downloadable bundle of assets. The game never uses one (Utils::IsUseLocalArchive is false),
// so this is the shape ResourceManager needs and no more.
class AssetArchive {
public:
    virtual ~AssetArchive() = default;
    // Full asset names, such as "assets/resources/popups/shoppopup.prefab".
    virtual std::vector<std::string> GetAllAssetNames() const = 0;
    virtual const Engine::Template* LoadTemplate(std::string_view assetName) const = 0;
};
