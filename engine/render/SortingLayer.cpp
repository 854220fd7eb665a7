/*
 * Maps sorting layer names to their index in one shared list, which serves as the draw order, and
 * remembers the unknown names already warned about.
 */
#include "engine/render/SortingLayer.h"

#include <algorithm>
#include <set>

#include "engine/base/Log.h"

namespace Engine {
namespace {
struct State {
    std::vector<std::string> names{"Default"};
    std::set<std::string, std::less<>> reported;
};
State& LayerTable() {
    static State s;
    return s;
}
}  // namespace

void SortingLayer::SetLayers(std::vector<std::string> names) {
    if (std::find(names.begin(), names.end(), "Default") == names.end())
        names.insert(names.begin(), "Default");
    LayerTable().names = std::move(names);
    // A name unknown to the new list too is warned about again.
    LayerTable().reported.clear();
}

const std::vector<std::string>& SortingLayer::Layers() {
    return LayerTable().names;
}

int SortingLayer::GetLayerValueFromName(std::string_view name) {
    const auto& names = LayerTable().names;
    // With the list Background, Default, UI, the name UI gives 2 and an unknown name gives 1,
    // where Default stands.
    int fallback = 0;
    for (size_t i = 0; i < names.size(); ++i) {
        if (names[i] == name) return static_cast<int>(i);
        if (names[i] == "Default") fallback = static_cast<int>(i);
    }
    if (LayerTable().reported.insert(std::string(name)).second)
        Debug::LogWarning(Format("SortingLayer: unknown sorting layer '{0}', drawn as Default", name));
    return fallback;
}

}  // namespace Engine
