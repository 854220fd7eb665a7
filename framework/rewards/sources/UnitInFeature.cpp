/*
 * Builds reward sources from JSON assets and ties the records they make back to them. Load asks
 * the asset cache for a path; a first read goes through from_json to FromJson, which picks the
 * class by its type name and lets it read its own fields. A source may load another one while it
 * is being read, so Load can be re-entered and keeps a set of the paths in progress.
 */
#include "framework/rewards/sources/UnitInFeature.h"

#include <functional>
#include <map>
#include <set>
#include <string>

#include "engine/base/Log.h"
#include "engine/core/Resources.h"
#include "framework/rewards/sources/GachaGemInFeature.h"
#include "framework/rewards/sources/GachaItemInFeature.h"
#include "framework/rewards/sources/GachaKeyInFeature.h"
#include "framework/rewards/sources/GachaMoneyInFeature.h"
#include "framework/rewards/sources/GachaTicketInFeature.h"
#include "framework/rewards/sources/StaticGemInFeature.h"
#include "framework/rewards/sources/StaticKeyInFeature.h"
#include "framework/rewards/sources/StaticMoneyInFeature.h"
#include "framework/rewards/sources/StaticTicketInFeature.h"

namespace Vantix::SourceInGame {

namespace {

template <typename T>
std::shared_ptr<UnitInFeature> Make() {
    return std::make_shared<T>();
}

// Type names map to factories, so a new kind of source can be loaded only once it has an entry
// here. The base kinds are listed too and give empty records.
const std::map<std::string, std::shared_ptr<UnitInFeature> (*)(), std::less<>>& Kinds() {
    static const std::map<std::string, std::shared_ptr<UnitInFeature> (*)(), std::less<>> kinds = {
        {"UnitInFeature", &Make<UnitInFeature>},
        {"GachaSpecialInFeature", &Make<GachaSpecialInFeature>},
        {"StaticMoneyInFeature", &Make<StaticMoneyInFeature>},
        {"StaticGemInFeature", &Make<StaticGemInFeature>},
        {"StaticKeyInFeature", &Make<StaticKeyInFeature>},
        {"StaticTicketInFeature", &Make<StaticTicketInFeature>},
        {"GachaMoneyInFeature", &Make<GachaMoneyInFeature>},
        {"GachaGemInFeature", &Make<GachaGemInFeature>},
        {"GachaKeyInFeature", &Make<GachaKeyInFeature>},
        {"GachaTicketInFeature", &Make<GachaTicketInFeature>},
        {"GachaItemInFeature", &Make<GachaItemInFeature>},
    };
    return kinds;
}

// The cache's slot: a source of any kind behind one type that the asset cache can hold.
struct SourceAsset {
    std::shared_ptr<UnitInFeature> source;
};

// Runs while the asset is being read; an alternativeResource inside it calls Load again from here.
void from_json(const nlohmann::json& j, SourceAsset& asset) {
    asset.source = UnitInFeature::FromJson(j);
}

// Paths being read now: a source whose alternative leads back to itself would never finish.
std::set<std::string>& Loading() {
    static std::set<std::string> paths;
    return paths;
}

}  // namespace

Systems::ResourceInGameStruct UnitInFeature::GenerateValue() {
    return {};
}

Systems::ResourceInGameStruct UnitInFeature::Record(std::shared_ptr<Engine::Sprite> icon, int value) {
    Systems::ResourceInGameStruct record;
    record.icon = std::move(icon);
    record.value = value;
    // The action holds a shared pointer, so the source outlives its cache slot for as long as a
    // record can still grant. shared_from_this throws when no shared pointer owns the source.
    std::shared_ptr<UnitInFeature> self = shared_from_this();
    record.applyAction = [self](int amount, int bonusFactor) { self->ApplyReward(amount, bonusFactor); };
    return record;
}

std::shared_ptr<UnitInFeature> UnitInFeature::FromJson(const nlohmann::json& j) {
    const std::string type = j.at("type").get<std::string>();
    auto it = Kinds().find(type);
    if (it == Kinds().end()) throw std::invalid_argument("no reward source of type '" + type + "'");
    std::shared_ptr<UnitInFeature> source = it->second();
    // Read comes after construction, so fields the JSON leaves out can keep their defaults.
    source->Read(j);
    return source;
}

std::shared_ptr<UnitInFeature> UnitInFeature::Load(std::string_view path) {
    // Lower-casing makes paths that differ only in letter case count as one in the loop check.
    std::string key = Engine::Resources::Lower(path);
    if (Loading().contains(key)) {
        Engine::Debug::LogError(Engine::Format("UnitInFeature: '{0}' leads back to itself", path));
        return nullptr;
    }
    // The key stays in the set during the read. If A names B and B names A, the inner Load of A
    // gets null, B is left without an alternative, and A still loads.
    Loading().insert(key);
    auto asset = Engine::Resources::LoadAsset<SourceAsset>(path);
    Loading().erase(key);
    return asset ? asset->source : nullptr;
}

}  // namespace Vantix::SourceInGame
