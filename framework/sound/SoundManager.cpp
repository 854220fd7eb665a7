/*
 * Awake claims the single instance, builds the dictionary of clips, applies the stored settings to
 * the two sources and then keeps the object across scene loads. The play calls look names up in
 * that dictionary, so it has to be filled before them. Effects go out as one-shots, while music
 * swaps the clip of its own source.
 */
#include "framework/sound/SoundManager.h"

#include "engine/base/Log.h"
#include "engine/core/GameObject.h"
#include "framework/data/DataManager.h"
#include "framework/sound/Vibrator.h"

namespace Vantix {

using Systems::HasFlag;
using Systems::OptionSetingSound;

void SoundManager::Awake() {
    // A copy that fails the claim returns here, before it can touch the sources or mark its object
    // to persist.
    if (!SceneInstance<SoundManager>::Claim(this)) return;
    if (audioAsset)
        clipDict = audioAsset->GenerateDict();
    else
        Engine::Debug::LogWarning("SoundManager: no sound asset; every clip name plays nothing");
    Init();
    Engine::Object::DontDestroyOnLoad(gameObject());
}

void SoundManager::Init() {
    float master = DataManager::Get_MasterVolume(1);
    if (HasFlag(option, OptionSetingSound::ToggleMusic) && musicSource)
        musicSource->SetMute(!DataManager::Get_MusicOn(true));
    if (HasFlag(option, OptionSetingSound::ToggleSFX) && sfxSource)
        sfxSource->SetMute(!DataManager::Get_SFXOn(true));
    if (HasFlag(option, OptionSetingSound::ToggleVibrate)) vibrate = DataManager::Get_VibrateOn(true);
    // The master option selects both sources, because the master scales each product: music 0.5
    // with master 0.8 plays at 0.4.
    bool music =
        HasFlag(option, OptionSetingSound::SliderMusic) || HasFlag(option, OptionSetingSound::SliderMaster);
    bool sfx =
        HasFlag(option, OptionSetingSound::SliderSFX) || HasFlag(option, OptionSetingSound::SliderMaster);
    if (music && musicSource) musicSource->SetVolume(DataManager::Get_MusicVolume(1) * master);
    if (sfx && sfxSource) sfxSource->SetVolume(DataManager::Get_SFXVolume(1) * master);
}

std::shared_ptr<Engine::AudioClip> SoundManager::GetClip(std::string_view name) const {
    // A name that is found returns its entry even if that clip is null; the default serves absent
    // names. PlaySFX tests for null before playing.
    if (auto it = clipDict.find(std::string(name)); it != clipDict.end()) return it->second;
    return audioAsset ? audioAsset->defaultClip : nullptr;
}

void SoundManager::PlaySFX(std::string_view nameOfSfx) {
    auto clip = GetClip(nameOfSfx);
    if (sfxSource && clip) sfxSource->PlayOneShot(std::move(clip));
}

void SoundManager::PlaySFX(std::string_view nameOfSfx, bool canPlay) {
    if (canPlay) PlaySFX(nameOfSfx);
}

void SoundManager::PlayMusic(std::string_view nameOfMusic) {
    if (!musicSource) return;
    musicSource->Stop();
    musicSource->SetClip(GetClip(nameOfMusic));
    musicSource->Play();
}

void SoundManager::StopMusic() {
    if (musicSource) musicSource->Stop();
}

void SoundManager::Vibrate(std::int64_t miliseconds) {
    if (vibrate) Systems::Vibrator::Vibrate(miliseconds);
}

}  // namespace Vantix
