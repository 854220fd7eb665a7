/*
 * Turns JSON fields into sprites and rolls the amounts for the random currency sources.
 */
#include "framework/rewards/sources/SourceFields.h"

#include <string>

#include "framework/utils/RandomSource.h"

namespace Vantix::SourceInGame {

std::shared_ptr<Engine::Sprite> SourceFields::Icon(const nlohmann::json& j, std::string_view key) {
    auto it = j.find(key);
    // An explicit null counts as absent; any other value that isn't a string makes get throw.
    if (it == j.end() || it->is_null()) return nullptr;
    return Engine::Sprite::LoadOrNamed(it->get<std::string>());
}

std::vector<std::shared_ptr<Engine::Sprite>> SourceFields::Icons(const nlohmann::json& j,
                                                                 std::string_view key) {
    std::vector<std::shared_ptr<Engine::Sprite>> icons;
    auto it = j.find(key);
    if (it == j.end()) return icons;
    for (const auto& path : *it) icons.push_back(Engine::Sprite::LoadOrNamed(path.get<std::string>()));
    return icons;
}

int SourceFields::RandomAmount(int minValue, int& maxValue, int factor) {
    // maxValue refers to the source's own field, so the raise lasts: 5 and 3 become 5 and 5, and
    // the roll gives 5 times factor.
    if (maxValue < minValue) maxValue = minValue;
    return RandomSource::Range(minValue, maxValue) * factor;
}

}  // namespace Vantix::SourceInGame
