/*
 * Connects the currency sources to the wallets and reads their settings from JSON. The template's
 * currency picks the wallet at compile time, and EarnCurrency turns it into the matching
 * DataManager call.
 */
#include "framework/rewards/sources/CurrencyInFeature.h"

#include "framework/data/DataManager.h"
#include "framework/rewards/sources/SourceFields.h"

namespace Vantix::SourceInGame {

void EarnCurrency(Currency currency, int amount) {
    switch (currency) {
        case Currency::Money:
            DataManager::Earn_Money(amount);
            return;
        case Currency::Gem:
            DataManager::Earn_Gem(amount);
            return;
        case Currency::Key:
            DataManager::Earn_Key(amount);
            return;
        case Currency::Ticket:
            DataManager::Earn_Ticket(amount);
            return;
    }
}

template <Currency C, int Default>
void StaticInFeature<C, Default>::Read(const nlohmann::json& j) {
    // A missing key keeps the current value, which on a new source is Default: 100 for money, 1
    // for the others.
    value = j.value("value", value);
    icon = SourceFields::Icon(j, "icon");
}

template <Currency C>
Systems::ResourceInGameStruct GachaInFeature<C>::GenerateValue() {
    // The amount is drawn when the record is made; ApplyReward pays the amount passed to it and
    // does not draw again.
    return Record(icon, SourceFields::RandomAmount(minValue, maxValue, factor));
}

template <Currency C>
void GachaInFeature<C>::Read(const nlohmann::json& j) {
    minValue = j.value("minValue", minValue);
    maxValue = j.value("maxValue", maxValue);
    factor = j.value("factor", factor);
    icon = SourceFields::Icon(j, "icon");
}

// The template bodies above are visible only here, so each source in use needs a line here and a
// matching extern line in the header.
template class StaticInFeature<Currency::Money, 100>;
template class StaticInFeature<Currency::Gem>;
template class StaticInFeature<Currency::Key>;
template class StaticInFeature<Currency::Ticket>;
template class GachaInFeature<Currency::Money>;
template class GachaInFeature<Currency::Gem>;
template class GachaInFeature<Currency::Key>;
template class GachaInFeature<Currency::Ticket>;

}  // namespace Vantix::SourceInGame
