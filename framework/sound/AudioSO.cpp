/*
 * Edits the list of named clips, fills it from JSON and turns it into a lookup by name.
 */
#include "framework/sound/AudioSO.h"

#include <algorithm>

namespace Vantix::Datas {

std::map<std::string, std::shared_ptr<Engine::AudioClip>> AudioSO::GenerateDict() const {
    std::map<std::string, std::shared_ptr<Engine::AudioClip>> dict;
    for (const auto& pair : theList) dict[pair.Key] = pair.Value;
    return dict;
}

void AudioSO::Add() {
    // Duplicates are allowed; the newest entry wins in GenerateDict, and Remove erases every entry
    // of that name.
    theList.emplace_back(nameOfClip, audioClip);
}

void AudioSO::Remove() {
    std::erase_if(theList, [this](const auto& pair) { return pair.Key == nameOfClip; });
}

void AudioSO::Sort() {
    // Stable order matters for duplicates: the later clip of a name stays later, so GenerateDict
    // gives the same result after sorting.
    std::stable_sort(theList.begin(), theList.end(),
                     [](const auto& a, const auto& b) { return a.Key < b.Key; });
}

void AudioSO::Clear() {
    theList.clear();
}

void from_json(const nlohmann::json& j, AudioSO& asset) {
    if (auto it = j.find("defaultClip"); it != j.end() && it->is_string())
        asset.defaultClip = Engine::AudioClip::Load(it->get<std::string>());
    asset.theList.clear();
    // A missing theList throws, after the old entries are already gone.
    for (const auto& entry : j.at("theList")) {
        auto clip = Engine::AudioClip::Load(entry.at("Value").get<std::string>());
        if (clip) asset.theList.emplace_back(entry.at("Key").get<std::string>(), std::move(clip));
    }
}

}  // namespace Vantix::Datas
