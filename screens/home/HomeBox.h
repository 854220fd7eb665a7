#pragma once

#include <memory>
#include <string>

#include "engine/core/Ref.h"
#include "framework/boxes/FeatureBox.h"

namespace Engine {
class Label;
}

namespace Vantix::Tools::UI {
class SimpleButton;
}

namespace Ostrel::Data {
class ItemShopData;
}

namespace Ostrel::UI {
class LevelChestDisplay;
}

namespace Ostrel::Box {

// The classic scene's home: the balance, Play (the current level) and Challenge (the challenge
// level), the chest gauge, and the ways to the settings, the collection book, the shop and the
// chest information. The level shows through it, shrunk into the home view.
class HomeBox : public Vantix::Features::FeatureBox<HomeBox> {
public:
    Engine::Ref<Engine::Label> coinText;
    std::shared_ptr<const Data::ItemShopData> shopData;
    Engine::Ref<Vantix::Tools::UI::SimpleButton> playButton;
    Engine::Ref<Vantix::Tools::UI::SimpleButton> challengeButton;
    Engine::Ref<UI::LevelChestDisplay> levelChest;

    void OnOpen() override;
    void OnClose() override;

    // Button handlers.
    void TapToPlayButton();
    void TapToChallengeButton();
    void SettingButton();
    void CollectionButton();
    void ShopButton();
    void LevelChestButton();
    // "Money" / "HomeBox": the balance after a purchase.
    void UpdateCoin();

    // Layout events of the close animation.
    void OnCloseAnimationStart();
    void OnCloseAnimationDone();

    // "Level N" for a 0-based level index.
    static std::string PlayTitle(int level);
    static std::string ChallengeTitle(int challengeLevel);
    // "#,##0": digits grouped by three with commas.
    static std::string GroupedDigits(int value);
};

}  // namespace Ostrel::Box
