#pragma once

#include <memory>
#include <string_view>

#include <nlohmann/json.hpp>

#include "framework/pool/ResourceInGameStruct.h"

namespace Vantix::SourceInGame {

// A reward source: a data asset that makes one reward record and grants it. Sources live in
// shared pointers (the asset cache holds them), and every record they make grants through them.
class UnitInFeature : public std::enable_shared_from_this<UnitInFeature> {
public:
    virtual ~UnitInFeature() = default;

    // An empty record in the base.
    virtual Systems::ResourceInGameStruct GenerateValue();
    virtual void ApplyReward(int value, int bonusFactor) {}

    // The source asset at a resource path ("data/Rewards/StaticMoneyInFeature"), chosen by its
    // "type" field and cached: the same path gives the same source. Null and one log line when the
    // file is missing, names no known type, or is damaged.
    static std::shared_ptr<UnitInFeature> Load(std::string_view path);
    // A source from its JSON object; throws on a damaged object.
    static std::shared_ptr<UnitInFeature> FromJson(const nlohmann::json& j);

protected:
    // A record that grants through this source.
    Systems::ResourceInGameStruct Record(std::shared_ptr<Engine::Sprite> icon, int value);
    virtual void Read(const nlohmann::json& j) {}
};

}  // namespace Vantix::SourceInGame
