#pragma once

#include <cstdint>
#include <map>
#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "framework/audio/AudioClipName.h"

// The template's sounds: a fixed table of clips played on the effects source of GameAudioSource,
// the music source of GameBgMusic, and the stored sound and music switches ("IsSoundEnable",
// "IsMusicEnable", 1 on and 0 off). Without those components every sound stays silent.
class AudioManager {
public:
    static constexpr const char* SOUND_KEY = "IsSoundEnable";
    static constexpr const char* MUSIC_KEY = "IsMusicEnable";
    // Coin and item sounds closer together than this many 100-ns ticks sound once.
    static constexpr std::int64_t THROTTLE_TICKS = 1'000'000;

    static bool IsSoundEnable();
    // Stores a changed value; the present value writes nothing.
    static void IsSoundEnable(bool value);
    static bool IsMusicEnable();
    static void IsMusicEnable(bool value);
    static bool Initialized();

    // Run by GameAudioSource: reads the sound switch, takes the effects source, loads the clips and
    // follows the game's pause and resume.
    static void Initialize();
    static void ChangeSoundState();
    static void ChangeBgMusicState();

    // Run by GameBgMusic: takes the music source and, with music on, plays it.
    static void setBgMusic(Engine::AudioSource* bgMusic);
    static Engine::AudioSource* BgMusicSource();
    static Engine::AudioSource* EffectsSource();
    static void PlayBgMusic();
    static void StopBgMusic();
    static void PauseBgMusic();
    static void ResumeBgMusic();
    static void OnEnterPlayScene();
    static void OnEnterLobbyScene();

    // Once, over whatever plays; a name without a clip plays nothing.
    static void Play(AudioClipName name, float volumeScale);
    static std::shared_ptr<Engine::AudioClip> Clip(AudioClipName name);

    static void OnClickSound() { Play(AudioClipName::ClickButton, 1); }
    static void OnClickOpenPopup() { Play(AudioClipName::OpenPopup, 1); }
    static void OnClickConfirm() { Play(AudioClipName::Confirm, 1); }
    static void OnClickClosePopup() { Play(AudioClipName::ClosePopup, 1); }
    static void OnClickGetCoin() { Play(AudioClipName::Win, 1); }
    static void OnLevelUp() { Play(AudioClipName::LevelUp, 1); }
    static void OnLoseGame() { Play(AudioClipName::LoseGame, 1); }
    static void OnGameOver() { Play(AudioClipName::GameOver, 1); }
    static void OnSpinNextPart() { Play(AudioClipName::SpinTick, 1); }
    static void OnClaimBonus() { Play(AudioClipName::ClaimBonus, 1); }
    static void OnCharacterFlying() { Play(AudioClipName::CharacterFlying, 1); }
    static void OnCharacterLanding() { Play(AudioClipName::CharacterLanding, 1); }
    // Throttled together: within 0.1 s of either, both stay silent.
    static void OnGetCoin() { PlayThrottled(AudioClipName::CoinSound); }
    static void OnGetItem() { PlayThrottled(AudioClipName::CollectItem); }

private:
    static void PlayThrottled(AudioClipName name);
    static void SwitchMusic(AudioClipName name);
};
