/*
 * Closes a real popup and checks that its close both sounds the click through AudioManager and
 * takes it off the popup stack. The effects holder is created first, because the click needs a
 * source to play on.
 */
#include <gtest/gtest.h>

#include "engine/audio/Audio.h"
#include "engine/core/GameObject.h"
#include "framework/audio/AudioManager.h"
#include "framework/audio/GameAudioSource.h"
#include "framework/popups/UIManager.h"
#include "tests/framework/popups/PopupFixture.h"

namespace {

using Kind = Engine::NullAudioMixer::Kind;

class PopupClickTest : public Testing::PopupFixture {};

TEST_F(PopupClickTest, PopupClose_ClicksThroughTheTemplateAudioAndPops) {
    Engine::GameObject::Create("GameAudioSource")->AddComponent<GameAudioSource>();
    Ui().ShowPopup("Test/A");
    Frames(4);
    BasePopup* popup = Ui().TopPopup();
    ASSERT_NE(popup, nullptr);
    // Drops whatever opening the popup recorded, so the one click counted below comes from Close.
    Engine::Audio::Recorder()->Clear();
    popup->Close();
    Frames(4);
    EXPECT_EQ(Engine::Audio::Recorder()->Count(Kind::PlayOneShot,
                                               AudioManager::Clip(AudioClipName::ClickButton)->name()),
              1);
    EXPECT_EQ(Ui().TopPopup(), nullptr);
}

}  // namespace
