/*
 * Drives AudioManager through its static calls and checks what was heard by counting entries in
 * the null mixer's record. Every test starts with an effects holder in the scene and a cleared
 * record, so its counts are absolute. Music is added by the tests that need it, through MakeMusic.
 * Settings are checked through PlayerPrefs, and pausing goes through EventManager broadcasts, so
 * the tests see the same paths as the game. Time passes only when a test calls Frames or Seconds.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/audio/Audio.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/time/Clock.h"
#include "engine/time/DateTime.h"
#include "framework/audio/AudioManager.h"
#include "framework/audio/GameAudioSource.h"
#include "framework/audio/GameBgMusic.h"
#include "framework/messages/EventManager.h"
#include "tests/support/WorldFixture.h"

namespace {

using Kind = Engine::NullAudioMixer::Kind;

// A scene with the template's effects holder; the null mixer records what sounds.
class AudioManagerTest : public Testing::WorldFixture {
protected:
    void SetUp() override {
        WorldFixture::SetUp();
        // The holder must exist before any effect is requested, since effects sound on its source.
        // Clearing the record afterwards keeps anything logged during setup out of the counts.
        holder = Engine::GameObject::Create("GameAudioSource")->AddComponent<GameAudioSource>();
        Recorder().Clear();
    }
    static Engine::NullAudioMixer& Recorder() { return *Engine::Audio::Recorder(); }
    // Looks the clip up by name, so it may only be asked about names that have a clip; the null
    // result of a name such as Win would be dereferenced.
    static int Shots(AudioClipName name) {
        return Recorder().Count(Kind::PlayOneShot, AudioManager::Clip(name)->name());
    }
    // Builds a music object whose source already has its clip and loop flag when GameBgMusic is
    // added, all inside one construction scope. No test starts the source itself: that it plays
    // afterwards is the work of GameBgMusic.
    static GameBgMusic* MakeMusic(const char* name) {
        Engine::World::ConstructionScope scope;
        Engine::GameObject* go = Engine::GameObject::Create(name);
        auto* source = go->AddComponent<Engine::AudioSource>();
        source->SetClip(Engine::AudioClip::Load("Sounds/GameplayBgMusic"));
        source->SetLoop(true);
        return go->AddComponent<GameBgMusic>();
    }

    GameAudioSource* holder = nullptr;
};

// Splits the clip names into those that load a file and those that give null, then shows that
// asking for a null one is harmless.
TEST_F(AudioManagerTest, TheTwelveClipsLoadFromTheirPathsAndTheOthersHaveNone) {
    ASSERT_TRUE(AudioManager::Initialized());
    const AudioClipName withClip[] = {
        AudioClipName::ClickButton,      AudioClipName::ClosePopup,      AudioClipName::OpenPopup,
        AudioClipName::Confirm,          AudioClipName::SpinTick,        AudioClipName::ClaimBonus,
        AudioClipName::CoinSound,        AudioClipName::CollectItem,     AudioClipName::CharacterFlying,
        AudioClipName::CharacterLanding, AudioClipName::GameplayBgMusic, AudioClipName::LobbyBgMusic01};
    for (AudioClipName name : withClip) {
        SCOPED_TRACE(static_cast<int>(name));
        auto clip = AudioManager::Clip(name);
        // An assertion rather than an expectation, because the next lines dereference the clip.
        ASSERT_NE(clip, nullptr);
        EXPECT_TRUE(std::filesystem::exists(clip->file()));
        EXPECT_GT(clip->length(), 0.04f);
    }
    for (AudioClipName name : {AudioClipName::Win, AudioClipName::LevelUp, AudioClipName::LoseGame,
                               AudioClipName::Slide, AudioClipName::GameOver})
        EXPECT_EQ(AudioManager::Clip(name), nullptr);
    // A name without a clip is silent, the click is heard on the holder's source at 0.7.
    AudioManager::OnClickGetCoin();
    AudioManager::OnClickSound();
    // Two requests were made but one shot is recorded, so the first left no entry at all. The
    // assertion also guards the index 0 below.
    ASSERT_EQ(Recorder().Count(Kind::PlayOneShot), 1);
    EXPECT_FLOAT_EQ(Recorder().Find(Kind::PlayOneShot)[0].volume, 0.7f);
}

// Sound is on by default without a stored key. Setting it to the value it already has must not
// create the key; each real change stores 0 or 1.
TEST_F(AudioManagerTest, SoundSwitchWritesOnlyChangesAndSilencesEffects) {
    EXPECT_TRUE(AudioManager::IsSoundEnable());
    AudioManager::IsSoundEnable(true);
    EXPECT_FALSE(Engine::PlayerPrefs::HasKey(AudioManager::SOUND_KEY));
    AudioManager::ChangeSoundState();
    // The fallback of -1 tells a missing key apart from a stored 0.
    EXPECT_EQ(Engine::PlayerPrefs::GetInt(AudioManager::SOUND_KEY, -1), 0);
    AudioManager::OnClickSound();
    EXPECT_EQ(Shots(AudioClipName::ClickButton), 0);
    AudioManager::ChangeSoundState();
    EXPECT_EQ(Engine::PlayerPrefs::GetInt(AudioManager::SOUND_KEY, -1), 1);
    AudioManager::OnClickSound();
    // The count is still 1 after two clicks, because the one made while the sound was off was
    // dropped and not queued for later.
    EXPECT_EQ(Shots(AudioClipName::ClickButton), 1);
}

TEST_F(AudioManagerTest, CoinAndItemSoundsShareOneTenthOfASecondOnAClockThatNeverGoesBack) {
    Engine::Clock::SetFixed(Engine::DateTime::FromParts(2026, 6, 1, 12));
    // Twenty requests over 0.07 s: one coin, and the item right after it stays silent too.
    for (int i = 0; i < 20; ++i) {
        AudioManager::OnGetCoin();
        // A frame passes after i = 2, 5, 8, 11, 14 and 17, so requests arrive both within one
        // frame and across six of them.
        if (i % 3 == 2) Frames(1);
    }
    AudioManager::OnGetItem();
    EXPECT_EQ(Shots(AudioClipName::CoinSound), 1);
    EXPECT_EQ(Shots(AudioClipName::CollectItem), 0);
    // The refused item request must not have restarted the wait, otherwise 0.1 s from here might
    // not be enough.
    Seconds(0.1f);
    AudioManager::OnGetItem();
    EXPECT_EQ(Shots(AudioClipName::CollectItem), 1);
    // The device clock set back an hour changes nothing.
    Engine::Clock::Advance(-3600);
    Seconds(0.12f);
    AudioManager::OnGetCoin();
    // This is the total for the whole test: the first coin and this one. If the limit followed the
    // device clock, the hour set back would keep this coin silent.
    EXPECT_EQ(Shots(AudioClipName::CoinSound), 2);
}

TEST_F(AudioManagerTest, LaterHoldersDestroyThemselvesAndTheFirstKeepsPlaying) {
    GameBgMusic* music = MakeMusic("Music");
    Engine::AudioSource* source = music->GetComponent<Engine::AudioSource>();
    EXPECT_EQ(AudioManager::BgMusicSource(), source);
    EXPECT_TRUE(source->isPlaying());

    // Held through Ref, which tests false once its object is destroyed; a raw pointer would dangle
    // after the frames below.
    Engine::Ref<GameAudioSource> second =
        Engine::GameObject::Create("Second")->AddComponent<GameAudioSource>();
    Engine::Ref<GameBgMusic> secondMusic = MakeMusic("Music 2");
    Frames(2);
    EXPECT_FALSE(second);
    EXPECT_FALSE(secondMusic);
    EXPECT_EQ(GameAudioSource::Instance(), holder);
    EXPECT_EQ(AudioManager::BgMusicSource(), source);
    EXPECT_TRUE(source->isPlaying());
    // One Play in total shows that the second music object never started its own source, not even
    // briefly.
    EXPECT_EQ(Recorder().Count(Kind::Play), 1);
    AudioManager::OnClickSound();
    // The shot must come from the surviving holder's source. Using at(0) throws on an empty record
    // instead of reading past its end.
    EXPECT_EQ(Recorder().Find(Kind::PlayOneShot).at(0).sourceId,
              AudioManager::EffectsSource()->GetInstanceID());
}

// Two reasons can keep the music silent, the game's pause and the player's switch. A resume lifts
// only the first, so the music returns when the switch is turned on again.
TEST_F(AudioManagerTest, MusicSwitchedOffWhilePausedStaysPausedThroughAResume) {
    GameBgMusic* music = MakeMusic("Music");
    Engine::AudioSource* source = music->GetComponent<Engine::AudioSource>();
    Seconds(0.5f);
    EventManager::BroadcastEvent(NormalEventName::GamePause);
    EXPECT_FALSE(source->isPlaying());
    AudioManager::ChangeBgMusicState();
    EXPECT_EQ(Engine::PlayerPrefs::GetInt(AudioManager::MUSIC_KEY, -1), 0);
    EventManager::BroadcastEvent(NormalEventName::GameResume);
    Seconds(0.3f);
    EXPECT_FALSE(source->isPlaying());
    AudioManager::ChangeBgMusicState();
    EXPECT_TRUE(source->isPlaying());
    // The 0.3 s spent silent do not count: running on would give about 0.8, and a restart would
    // give 0. The single Play below confirms that the source was continued.
    EXPECT_NEAR(source->time(), 0.5f, 0.03f);  // from where it paused
    EXPECT_EQ(Recorder().Count(Kind::Play), 1);
    // With the music on, a pause and resume of the game carries on as before.
    EventManager::BroadcastEvent(NormalEventName::GamePause);
    EventManager::BroadcastEvent(NormalEventName::GameResume);
    EXPECT_TRUE(source->isPlaying());
}

// The place decides the clip and the music switch decides whether it sounds. With the switch off,
// entering the play scene still changes the clip, so the right track is ready when music returns.
TEST_F(AudioManagerTest, EnteringAPlaceSwitchesTheLoopingMusic) {
    GameBgMusic* music = MakeMusic("Music");
    Engine::AudioSource* source = music->GetComponent<Engine::AudioSource>();
    AudioManager::OnEnterLobbyScene();
    EXPECT_EQ(source->clip(), AudioManager::Clip(AudioClipName::LobbyBgMusic01));
    EXPECT_TRUE(source->isPlaying());
    EXPECT_TRUE(source->loop());
    AudioManager::ChangeBgMusicState();
    AudioManager::OnEnterPlayScene();
    EXPECT_EQ(source->clip(), AudioManager::Clip(AudioClipName::GameplayBgMusic));
    EXPECT_FALSE(source->isPlaying());
}

}  // namespace
