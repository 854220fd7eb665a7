#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Engine {

// The named sorting layers, drawn in list order. "Default" is always one of them.
class SortingLayer {
public:
    // Replaces the list; "Default" is put first when it is missing.
    static void SetLayers(std::vector<std::string> names);
    static const std::vector<std::string>& Layers();
    // The layer's place in the draw order; an unknown name logs once and sorts as "Default".
    static int GetLayerValueFromName(std::string_view name);
};

}  // namespace Engine
