/*
 * Checks that sounds, music and vibration follow the settings stored through DataManager.
 * MakeManager builds a SoundManager the way a scene does, and its option flags decide which stored
 * settings it applies when it wakes. A SoundSetting panel shows the same settings, stores changes
 * and passes them to the live manager. Playback is judged by the state of the sources and by the
 * calls the null mixer records. SetUp clears preferences and recorder, so a test has to store its
 * values before it creates the manager or panel that reads them at start.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/Audio.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneManager.h"
#include "engine/device/Vibration.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/UIFactory.h"
#include "framework/buttons/Toggle.h"
#include "framework/data/DataManager.h"
#include "framework/sound/AudioSO.h"
#include "framework/sound/SoundEffect.h"
#include "framework/sound/SoundManager.h"
#include "framework/sound/SoundSetting.h"
#include "framework/sound/Vibrator.h"
#include "tests/support/WorldFixture.h"

namespace {

using Engine::NullAudioMixer;
using Vantix::DataManager;
using Vantix::SoundManager;
using Vantix::Datas::AudioSO;
using Vantix::Systems::OptionSetingSound;
using Vantix::Tools::Sound::SoundEffect;
using Vantix::Tools::Sound::SoundSetting;
using Vantix::Tools::Sound::Toggle;

// The six flags together, for a manager or panel that has to handle every setting used here.
constexpr OptionSetingSound kAll = OptionSetingSound::ToggleMusic | OptionSetingSound::ToggleSFX |
                                   OptionSetingSound::SliderMusic | OptionSetingSound::SliderSFX |
                                   OptionSetingSound::SliderMaster | OptionSetingSound::ToggleVibrate;

// Builds the clip table in memory, so most tests need no shipped asset. Default is left out of
// theList, so hearing it means that the fallback was used.
std::shared_ptr<AudioSO> TestAsset() {
    auto asset = std::make_shared<AudioSO>();
    asset->defaultClip = Engine::AudioClip::Create("Default", 0.2f);
    for (const char* name : {"Click", "Lose", "InGameMusic", "LobbyMusic"})
        asset->theList.emplace_back(name, Engine::AudioClip::Create(name, 0.5f));
    return asset;
}

// The sound manager as a scene carries it: the sources on its object, the scene values set before
// it wakes. The scene's music source loops and starts at volume 0.9.
SoundManager* MakeManager(OptionSetingSound option, std::shared_ptr<AudioSO> asset = TestAsset()) {
    // Holds the wake hooks back until the function returns, when the option, asset and sources are
    // in place. Without the scope the manager would wake inside AddComponent and find them unset.
    Engine::World::ConstructionScope scope;
    auto* go = Engine::GameObject::Create("SoundManager");
    auto* sm = go->AddComponent<SoundManager>();
    sm->option = option;
    sm->audioAsset = std::move(asset);
    // Both sources hang below the manager's object, so they stay with it when it is kept across a
    // scene load.
    auto* music = Engine::GameObject::Create("Music", go->transform())->AddComponent<Engine::AudioSource>();
    music->SetLoop(true);
    music->SetVolume(0.9f);
    sm->musicSource = music;
    sm->sfxSource = Engine::GameObject::Create("Sfx", go->transform())->AddComponent<Engine::AudioSource>();
    return sm;
}

class SoundTest : public Testing::WorldFixture {
protected:
    void SetUp() override {
        WorldFixture::SetUp();
        // Settings left by another test would change what the next manager applies at start.
        Engine::PlayerPrefs::DeleteAll();
        Rec().Clear();
    }
    // Dereferences the recorder without a check, so the recording mixer has to be in place before
    // a test uses it.
    static NullAudioMixer& Rec() { return *Engine::Audio::Recorder(); }
};

TEST_F(SoundTest, GameAssetHoldsEveryClipTheGamePlays) {
    auto asset = Engine::Resources::LoadAsset<AudioSO>(AudioSO::GameAssetPath);
    ASSERT_NE(asset, nullptr);
    ASSERT_NE(asset->defaultClip, nullptr);
    // Clips are looked up by string at run time, so a missing one would otherwise show only as the
    // default sound during play.
    auto dict = asset->GenerateDict();
    for (const char* name :
         {"Button", "Click", "ChallengeWin", "Fantastic", "Lose", "Chalkboard", "PopupWin", "OpenChest",
          "LevelChest", "DoubleReward", "PageTurn", "Collection", "InGameMusic", "LobbyMusic"}) {
        // This has to be a fatal check: indexing a missing name would insert an empty clip
        // pointer, which the next line would dereference.
        ASSERT_TRUE(dict.count(name)) << name;
        EXPECT_GT(dict[name]->length(), 0.0f) << name;
    }
}

TEST_F(SoundTest, DictionaryKeepsTheLaterClipOfANameListedTwice) {
    AudioSO asset;
    // The clips' own names differ from the key, which shows that the dictionary is built from the
    // names in the list.
    auto first = Engine::AudioClip::Create("a", 1), second = Engine::AudioClip::Create("b", 1);
    asset.theList.emplace_back("Click", first);
    asset.theList.emplace_back("Click", second);
    EXPECT_EQ(asset.GenerateDict().at("Click"), second);
}

TEST_F(SoundTest, UnknownNamePlaysTheDefaultClip) {
    SoundManager* sm = MakeManager(OptionSetingSound::None);
    ASSERT_EQ(SoundManager::Instance(), sm);
    sm->PlaySFX("Click");
    sm->PlaySFX("NoSuchSound");
    // False suppresses the sound altogether, and no default is played in its place, so that count
    // stays at 1.
    sm->PlaySFX("Lose", false);
    EXPECT_EQ(Rec().Count(NullAudioMixer::Kind::PlayOneShot, "Click"), 1);
    EXPECT_EQ(Rec().Count(NullAudioMixer::Kind::PlayOneShot, "Default"), 1);
    EXPECT_EQ(Rec().Count(NullAudioMixer::Kind::PlayOneShot, "Lose"), 0);

    sm->PlayMusic("Nothing");
    // Music takes the same fallback, but its clip is set on the music source, so it is read there
    // instead of being counted as a one-shot.
    EXPECT_EQ(sm->musicSource->clip()->name(), "Default");
}

// Stored settings applied at start, for the flags the manager's option selects.
TEST_F(SoundTest, StartAppliesTheSelectedStoredSettings) {
    struct Case {
        OptionSetingSound option;
        float musicVolume, sfxVolume;
        bool musicMuted, sfxMuted, vibrate;
    };
    // The store holds master 0.5, music 0.8 and effects 0.6, so applied volumes are 0.5 * 0.8 =
    // 0.4 and 0.5 * 0.6 = 0.3. The master counts even when only SliderMusic is set, and
    // SliderMaster alone updates both sources. Without a matching flag a source keeps its own 0.9
    // or 1.0, stays unmuted, and vibrate stays true although the stored switches are off.
    const std::vector<Case> cases = {
        {OptionSetingSound::None, 0.9f, 1.0f, false, false, true},
        {kAll, 0.4f, 0.3f, true, true, false},
        {OptionSetingSound::SliderMusic, 0.4f, 1.0f, false, false, true},
        {OptionSetingSound::SliderSFX | OptionSetingSound::ToggleSFX, 0.9f, 0.3f, false, true, true},
        {OptionSetingSound::SliderMaster | OptionSetingSound::ToggleVibrate, 0.4f, 0.3f, false, false, false},
    };
    for (size_t i = 0; i < cases.size(); ++i) {
        // The manager of the previous row has to go first, or the new one would be dropped as a
        // later copy and its option would never be tested.
        Engine::World::Reset();
        DataManager::Set_MasterVolume(0.5f);
        DataManager::Set_MusicVolume(0.8f);
        DataManager::Set_SFXVolume(0.6f);
        DataManager::Set_MusicOn(false);
        DataManager::Set_SFXOn(false);
        DataManager::Set_VibrateOn(false);
        SoundManager* sm = MakeManager(cases[i].option);
        EXPECT_FLOAT_EQ(sm->musicSource->volume(), cases[i].musicVolume) << "case " << i;
        EXPECT_FLOAT_EQ(sm->sfxSource->volume(), cases[i].sfxVolume) << "case " << i;
        EXPECT_EQ(sm->musicSource->mute(), cases[i].musicMuted) << "case " << i;
        EXPECT_EQ(sm->sfxSource->mute(), cases[i].sfxMuted) << "case " << i;
        EXPECT_EQ(sm->vibrate, cases[i].vibrate) << "case " << i;
    }
}

TEST_F(SoundTest, DrawingSoundReadsTheSwitchAndVolumesAtEachPlay) {
    auto* fx = Engine::GameObject::Create("Pen")->AddComponent<SoundEffect>();
    fx->source = fx->gameObject()->AddComponent<Engine::AudioSource>();
    fx->source->SetClip(Engine::AudioClip::Create("PencilDraw", 1));
    fx->source->SetLoop(true);
    fx->baseVolume = 0.5f;

    DataManager::Set_SFXOn(false);
    fx->Play();
    EXPECT_FALSE(fx->playing);
    EXPECT_FALSE(fx->source->isPlaying());
    fx->Stop();
    // Play did nothing while effects were off, so Stop has nothing to end and must not reach the
    // mixer.
    EXPECT_EQ(Rec().Count(NullAudioMixer::Kind::Stop), 0);

    DataManager::Set_SFXOn(true);
    DataManager::Set_SFXVolume(0.6f);
    DataManager::Set_MasterVolume(0.5f);
    fx->Play();
    EXPECT_TRUE(fx->playing);
    EXPECT_TRUE(fx->source->isPlaying());
    // The volume is baseVolume * effects * master = 0.5 * 0.6 * 0.5 = 0.15, taken from settings
    // stored after the component was made.
    EXPECT_FLOAT_EQ(fx->source->volume(), 0.15f);
    fx->Stop();
    EXPECT_FALSE(fx->playing);
    EXPECT_FALSE(fx->source->isPlaying());
}

TEST_F(SoundTest, MusicPlaysOnAcrossASceneLoadAndTheLaterManagerGoes) {
    DataManager::Set_MasterVolume(0.5f);
    DataManager::Set_MusicVolume(0.8f);
    // The first manager applies 0.5 * 0.8 = 0.4 to its music, while the second has no flags and
    // would play at 0.9. The volume after the second load therefore tells which of them is in
    // charge.
    Engine::SceneManager::RegisterScene(0, "Home", [] { MakeManager(OptionSetingSound::SliderMusic); });
    Engine::SceneManager::RegisterScene(1, "Play", [] { MakeManager(OptionSetingSound::None); });
    Engine::SceneManager::LoadScene(0);
    Frames(1);
    SoundManager* first = SoundManager::Instance();
    ASSERT_NE(first, nullptr);
    first->PlayMusic("LobbyMusic");
    // Clearing after the music has started means that a Stop counted below can only come from the
    // scene change.
    Rec().Clear();

    Engine::SceneManager::LoadScene(1);
    Frames(3);
    EXPECT_EQ(SoundManager::Instance(), first);
    EXPECT_TRUE(first->musicSource->isPlaying());
    EXPECT_FLOAT_EQ(first->musicSource->volume(), 0.4f);
    EXPECT_EQ(Rec().Count(NullAudioMixer::Kind::Stop), 0);
    EXPECT_EQ(Engine::World::Get().FindObjectsOfType<SoundManager>().size(), 1u);
}

TEST_F(SoundTest, VibrationFollowsItsSwitch) {
    EXPECT_FALSE(Vantix::Systems::Vibrator::IsAndroid());
    SoundManager* sm = MakeManager(OptionSetingSound::ToggleVibrate);
    auto* panel = Engine::GameObject::Create("Settings")->AddComponent<SoundSetting>();
    // No toggle widget is assigned, so the switch has to reach the manager and the store without
    // one to redraw.
    panel->option = OptionSetingSound::ToggleVibrate;
    Frames(1);

    sm->Vibrate(100);
    panel->ToggleVibrate();
    EXPECT_FALSE(sm->vibrate);
    // The argument is the fallback for a value that was never stored. Passing the opposite of the
    // expected result proves that the switch really wrote it.
    EXPECT_FALSE(DataManager::Get_VibrateOn(true));
    sm->Vibrate(100);
    panel->ToggleVibrate();
    sm->Vibrate(40);

    // Of the three requests the second came while the switch was off, which leaves 100 from the
    // first and 40 from the last. The different lengths tell them apart.
    const auto& calls = Engine::Vibration::Calls();
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[0].milliseconds, 100);
    EXPECT_EQ(calls[1].milliseconds, 40);
}

// Adds a complete settings panel built by hand, with widgets whose on and off states can be told
// apart from outside.
class SoundSettingTest : public SoundTest {
protected:
    Toggle* MakeToggle(const char* name) {
        auto* go = Engine::UI::NewElement(name, nullptr);
        auto* t = go->AddComponent<Toggle>();
        t->icon = Engine::UI::NewImage("icon", go->transform(), {10, 10});
        t->panel = go->AddComponent<Engine::Image>();
        t->rectTransform = Engine::UI::Rect(Engine::UI::NewElement("knob", go->transform()));
        t->redLine = Engine::UI::NewElement("redLine", go->transform());
        // The checks compare sprites by pointer, so each state needs an object of its own even
        // though the four are equally empty.
        t->onIcon = std::make_shared<Engine::Sprite>();
        t->offIcon = std::make_shared<Engine::Sprite>();
        t->onPanel = std::make_shared<Engine::Sprite>();
        t->offPanel = std::make_shared<Engine::Sprite>();
        t->onPosition = {40, 0};
        t->offPosition = {-40, 0};
        return t;
    }
    Engine::Slider* MakeSlider(const char* name) {
        return Engine::UI::NewElement(name, nullptr)->AddComponent<Engine::Slider>();
    }
    // The four parts have to agree, so a toggle that was only partly redrawn counts as neither on
    // nor off. The red line belongs to the off state.
    static bool ShowsOn(const Toggle* t) {
        return t->icon->sprite == t->onIcon && t->panel->sprite == t->onPanel &&
               t->rectTransform->anchoredPosition() == t->onPosition && !t->redLine->activeSelf();
    }
    static bool ShowsOff(const Toggle* t) {
        return t->icon->sprite == t->offIcon && t->panel->sprite == t->offPanel &&
               t->rectTransform->anchoredPosition() == t->offPosition && t->redLine->activeSelf();
    }

    SoundSetting* MakePanel() {
        // The manager gets no flags, so settings that reach its sources in these tests come from
        // the panel.
        sm = MakeManager(OptionSetingSound::None);
        auto* panel = Engine::GameObject::Create("Settings")->AddComponent<SoundSetting>();
        panel->option = kAll;
        panel->toggleMusic = MakeToggle("music");
        panel->toggleSFX = MakeToggle("sfx");
        panel->toggleVibrate = MakeToggle("vibrate");
        panel->sliderMusic = MakeSlider("musicSlider");
        panel->sliderSFX = MakeSlider("sfxSlider");
        panel->sliderMaster = MakeSlider("masterSlider");
        return panel;
    }
    SoundManager* sm = nullptr;
};

TEST_F(SoundSettingTest, StartShowsTheStoredStateAndSlidersDriveTheVolumes) {
    DataManager::Set_MusicOn(false);
    DataManager::Set_SFXVolume(0.6f);
    SoundSetting* panel = MakePanel();
    Frames(1);

    EXPECT_TRUE(ShowsOff(panel->toggleMusic));
    EXPECT_TRUE(ShowsOn(panel->toggleSFX));
    EXPECT_TRUE(sm->musicSource->mute());
    EXPECT_FLOAT_EQ(panel->sliderSFX->value(), 0.6f);
    // No master volume was stored, so the slider shows the default of 1.
    EXPECT_FLOAT_EQ(panel->sliderMaster->value(), 1.0f);

    // Moving the master rescales both sources: music 1.0 * 0.5 = 0.5 and effects 0.6 * 0.5 = 0.3.
    // The sources get the product, while the store keeps each slider's own value. Music at 0.4
    // therefore plays at 0.2 but is stored as 0.4, and effects at 1.0 play at 0.5.
    panel->sliderMaster->SetValue(0.5f);
    EXPECT_FLOAT_EQ(sm->musicSource->volume(), 0.5f);
    EXPECT_FLOAT_EQ(sm->sfxSource->volume(), 0.3f);
    EXPECT_FLOAT_EQ(DataManager::Get_MasterVolume(1), 0.5f);

    panel->sliderMusic->SetValue(0.4f);
    EXPECT_FLOAT_EQ(sm->musicSource->volume(), 0.2f);
    EXPECT_FLOAT_EQ(DataManager::Get_MusicVolume(1), 0.4f);
    panel->sliderSFX->SetValue(1.0f);
    EXPECT_FLOAT_EQ(sm->sfxSource->volume(), 0.5f);
    EXPECT_FLOAT_EQ(DataManager::Get_SFXVolume(1), 1.0f);
}

// Each switch flips its stored value, mutes or unmutes its source and redraws its toggle.
TEST_F(SoundSettingTest, SwitchesRedrawTheirToggles) {
    SoundSetting* panel = MakePanel();
    Frames(1);
    // With the preferences cleared, the three switches default to on. This baseline makes sure
    // that the off state seen below comes from the presses.
    ASSERT_TRUE(ShowsOn(panel->toggleMusic) && ShowsOn(panel->toggleSFX) && ShowsOn(panel->toggleVibrate));

    panel->ToggleMusic();
    panel->ToggleSFX();
    panel->ToggleVibrate();
    EXPECT_TRUE(ShowsOff(panel->toggleMusic));
    EXPECT_TRUE(ShowsOff(panel->toggleSFX));
    EXPECT_TRUE(ShowsOff(panel->toggleVibrate));
    EXPECT_TRUE(sm->musicSource->mute());
    EXPECT_TRUE(sm->sfxSource->mute());
    EXPECT_FALSE(DataManager::Get_MusicOn(true));
    EXPECT_FALSE(DataManager::Get_SFXOn(true));

    panel->ToggleMusic();
    EXPECT_TRUE(ShowsOn(panel->toggleMusic));
    EXPECT_FALSE(sm->musicSource->mute());
    // The fallback is now false, so a true result can only be the value stored by the second
    // press.
    EXPECT_TRUE(DataManager::Get_MusicOn(false));
}

}  // namespace
