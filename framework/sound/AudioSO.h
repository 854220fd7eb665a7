#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/audio/AudioClip.h"
#include "framework/utils/PairStruct.h"

namespace Vantix::Datas {

// The game's clips by name. Loaded from a JSON data asset whose clips are resource paths:
//   {"format": 1, "defaultClip": "sounds/Button",
//    "theList": [{"Key": "Click", "Value": "sounds/Click"}, ...]}
class AudioSO {
public:
    // The game's own asset, assets/data/AudioSO.json.
    static constexpr const char* GameAssetPath = "data/AudioSO";

    std::shared_ptr<Engine::AudioClip> defaultClip;
    std::vector<Systems::PairStruct<std::string, std::shared_ptr<Engine::AudioClip>>> theList;
    // What Add and Remove work on while the asset is edited.
    std::string nameOfClip;
    std::shared_ptr<Engine::AudioClip> audioClip;

    // Each name to its clip; a name listed twice keeps the later clip.
    std::map<std::string, std::shared_ptr<Engine::AudioClip>> GenerateDict() const;

    void Add();
    void Remove();
    void Sort();
    void Clear();
};

// Clips that do not load are left out of the list (the loader logs each), so their names play the
// default clip.
void from_json(const nlohmann::json& j, AudioSO& asset);

}  // namespace Vantix::Datas
