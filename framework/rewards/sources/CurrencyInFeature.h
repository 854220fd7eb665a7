#pragma once

#include <memory>

#include "engine/render/Sprite.h"
#include "framework/rewards/sources/UnitInFeature.h"

namespace Vantix::SourceInGame {

// The wallets a currency source grants into. The sources differ only in the wallet, so each
// shape is written once and the named sources (StaticGemInFeature, ...) are kept as their own
// classes: assets pick them by name.
enum class Currency { Money, Gem, Key, Ticket };

// Grants `amount` into the wallet; kept out of line so this header needs no DataManager.
void EarnCurrency(Currency currency, int amount);

// A fixed amount of one currency; `Default` is the amount when the asset names none.
template <Currency C, int Default = 1>
class StaticInFeature : public UnitInFeature {
public:
    int value = Default;
    std::shared_ptr<Engine::Sprite> icon;

    Systems::ResourceInGameStruct GenerateValue() override { return Record(icon, value); }
    void ApplyReward(int amount, int bonusFactor) override { EarnCurrency(C, amount * bonusFactor); }

protected:
    void Read(const nlohmann::json& j) override;
};

// A random amount of one currency: minValue up to but not including maxValue, times factor.
template <Currency C>
class GachaInFeature : public UnitInFeature {
public:
    int minValue = 1;
    int maxValue = 1;
    int factor = 1;
    std::shared_ptr<Engine::Sprite> icon;

    Systems::ResourceInGameStruct GenerateValue() override;
    void ApplyReward(int amount, int bonusFactor) override { EarnCurrency(C, amount * bonusFactor); }

protected:
    void Read(const nlohmann::json& j) override;
};

extern template class StaticInFeature<Currency::Money, 100>;
extern template class StaticInFeature<Currency::Gem>;
extern template class StaticInFeature<Currency::Key>;
extern template class StaticInFeature<Currency::Ticket>;
extern template class GachaInFeature<Currency::Money>;
extern template class GachaInFeature<Currency::Gem>;
extern template class GachaInFeature<Currency::Key>;
extern template class GachaInFeature<Currency::Ticket>;

}  // namespace Vantix::SourceInGame
