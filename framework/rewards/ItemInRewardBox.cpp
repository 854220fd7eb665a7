/*
 * Shows a reward record in its row and later pays it by calling the record's own action.
 */
#include "framework/rewards/ItemInRewardBox.h"

#include <string>

namespace Vantix::Features::Reward {

void ItemInRewardBox::SetInfo(const Systems::ResourceInGameStruct& data) {
    m_data = data;
    if (Engine::Image* i = image.Get()) i->sprite = data.icon;
    // Bit 0 of `special` hides the amount: 1 or 3 leaves the label empty, 0 or 2 shows the value.
    if (Engine::Label* t = title.Get())
        t->SetText((data.special & 1) ? std::string() : std::to_string(data.value));
}

void ItemInRewardBox::ApplyRewardWithBonus(int factor) {
    if (m_data.applyAction) m_data.applyAction(m_data.value, factor);
}

}  // namespace Vantix::Features::Reward
