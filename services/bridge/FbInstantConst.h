#pragma once

// Where the web build keeps its settings asset.
struct FbInstantConst {
    static constexpr const char* FBINSTANT_RESOURCES_PATH = "Assets/FbInstantBuilder/Resources";
    static constexpr const char* FBINSTANT_ASSET_NAME = "FbInstant";
};
