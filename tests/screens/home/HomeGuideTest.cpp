/*
 * Tests the home screen's labels, the guide's animated figure, the click feedback of buttons and
 * the back button's interstitial. The screens are opened through ScreenManager from templates that
 * SetUp registers, so registration has to come before the first OpenScreen. Results are read from
 * the screens themselves or from what the engine records: sounds played, vibrations and log lines.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/audio/Audio.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/NullAudioMixer.h"
#include "engine/base/Log.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/Transform.h"
#include "engine/device/Vibration.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"
#include "framework/boxes/ScreenManager.h"
#include "framework/buttons/SimpleButton.h"
#include "framework/data/DataManager.h"
#include "framework/singletons/TheLibrarian.h"
#include "framework/sound/AudioSO.h"
#include "framework/sound/SoundManager.h"
#include "gameplay/data/DataManager.h"
#include "gameplay/level/LevelInBox.h"
#include "screens/home/GuideBox.h"
#include "screens/home/HomeBox.h"
#include "screens/layouts/HomeLayouts.h"
#include "screens/layouts/LayoutKit.h"
#include "screens/widgets/InterAdBackButton.h"
#include "tests/support/WorldFixture.h"

namespace {

using Ostrel::Box::GuideBox;
using Ostrel::Box::HomeBox;
using Vantix::ScreenManager;

class HomeGuideTest : public Testing::WorldFixture {
protected:
    void SetUp() override {
        WorldFixture::SetUp();
        Engine::PlayerPrefs::DeleteAll();
        Engine::Canvas::SetScreenSize(1080, 1920);
        // The recorder is reached through a static call and counted later, so sounds from earlier
        // tests must not remain in it.
        Engine::Audio::Recorder()->Clear();
        Ostrel::Box::HomeLayout::RegisterHomeBox(nullptr);
        Ostrel::Box::HomeLayout::RegisterGuideBox();
    }
    static Vantix::SoundManager* MakeSound() {
        // Opened before the component is added and alive until the return, so both audio sources
        // and the asset are assigned while construction is still in progress.
        Engine::World::ConstructionScope scope;
        auto* go = Engine::GameObject::Create("SoundManager");
        auto* sound = go->AddComponent<Vantix::SoundManager>();
        sound->musicSource = go->AddComponent<Engine::AudioSource>();
        sound->sfxSource =
            Engine::GameObject::Create("Sfx", go->transform())->AddComponent<Engine::AudioSource>();
        sound->audioAsset =
            Engine::Resources::LoadAsset<Vantix::Datas::AudioSO>(Vantix::Datas::AudioSO::GameAssetPath);
        return sound;
    }
};

// The first levels read 1, the challenge title in its two sizes, the balance grouped on opening
// and plain once a purchase refreshes it through "Money".
TEST_F(HomeGuideTest, HomeLabels_FirstLevelsAndTheBalanceGroupedThenPlainAfterMoney) {
    Vantix::DataManager::Set_Money(12345);
    HomeBox* home = ScreenManager::OpenScreen<HomeBox>();
    ASSERT_NE(home, nullptr);
    EXPECT_EQ(home->playButton->title->text(), "Level 1");
    EXPECT_EQ(home->challengeButton->title->text(), "<size=75>Challenge</size>\n<size=48>Level 1</size>");
    EXPECT_EQ(home->coinText->text(), "12,345");
    // Runs what is registered under "Money". The balance has not changed, so the lost comma comes
    // from the refresh writing the number in another format.
    Vantix::GlobalHandle::TheLibrarian::Execute("Money");
    EXPECT_EQ(home->coinText->text(), "12345");

    // 999 and 1000 sit on either side of the first comma; 1234567 needs two.
    for (auto [value, text] : {std::pair{0, "0"}, {999, "999"}, {1000, "1,000"}, {1234567, "1,234,567"}})
        EXPECT_EQ(HomeBox::GroupedDigits(value), text);
}

// Closed within its scale-in, the guide leaves its figure hidden and never starts it, though its
// open animation still ends; opened again it plays, and closing stops it.
TEST_F(HomeGuideTest, GuideClosedAtATenthOfItsOpening_NeverStartsItsFigure) {
    GuideBox* guide = ScreenManager::OpenScreen<GuideBox>();
    ASSERT_NE(guide, nullptr);
    Ostrel::Core::LevelInBox* demo = guide->tutorialLevel.Get();
    ASSERT_NE(demo, nullptr);
    EXPECT_EQ(guide->document->text(), GuideBox::kRuleNoLift);
    Seconds(0.2f);
    guide->Close();
    // Long enough for the opening animation to run out, as the second opening below shows by being
    // complete after the same second. A figure started by that late ending would be caught here.
    Seconds(1.0f);
    EXPECT_FALSE(demo->PlayingHint());
    EXPECT_FALSE(demo->gameObject()->activeSelf());
    EXPECT_EQ(demo->transform()->localScale().x, 0.0f);

    guide = ScreenManager::OpenScreen<GuideBox>();
    Seconds(1.0f);
    // demo is still the pointer from the first opening, so this also relies on the reopened guide
    // keeping the same figure object.
    EXPECT_TRUE(demo->PlayingHint());
    EXPECT_FLOAT_EQ(demo->transform()->localScale().x, 1.0f);
    guide->Close();
    EXPECT_FALSE(demo->PlayingHint());
    EXPECT_FALSE(demo->handObject->activeSelf());
}

// The click sound on every press; the vibration only while it is switched on.
TEST_F(HomeGuideTest, ButtonClick_SoundsEveryTimeVibratesOnlyWhenOn) {
    Vantix::SoundManager* sound = MakeSound();
    auto* button = Engine::GameObject::Create("Button")->AddComponent<Vantix::Tools::UI::SimpleButton>();
    Ostrel::Box::Layout::ClickFeedback(*button);
    Engine::Vibration::Clear();
    button->onClick.Invoke();
    sound->vibrate = false;
    button->onClick.Invoke();
    // Two presses give two sounds but one vibration, the one made before vibrate was set to false.
    EXPECT_EQ(Engine::Audio::Recorder()->Count(Engine::NullAudioMixer::Kind::PlayOneShot, "Click"), 2);
    ASSERT_EQ(Engine::Vibration::Calls().size(), 1u);
    EXPECT_EQ(Engine::Vibration::Calls()[0].milliseconds, 100);
}

// The back button's interstitial waits for the rate prompt's answer.
TEST_F(HomeGuideTest, BackButton_NoInterstitialBeforeTheRatePromptIsAnswered) {
    int asked = 0;
    // Ad requests are counted by their log line, compared in full, so rewording that message
    // breaks the count. The sink refers to the local asked and must be removed before the test
    // returns; an ASSERT that fails in between would skip the removal.
    int sink = Engine::Debug::AddSink([&](Engine::LogLevel, std::string_view line) {
        if (line == "AdManager - ShowInterstitialAd") ++asked;
    });
    auto* back = Engine::GameObject::Create("Back")->AddComponent<Ostrel::UI::InterAdBackButton>();
    back->ShowInterstitialAd();
    EXPECT_EQ(asked, 0);
    Ostrel::Manager::DataManager::Set_CanShowInter();
    back->ShowInterstitialAd();
    EXPECT_EQ(asked, 1);
    Engine::Debug::RemoveSink(sink);
}

}  // namespace
