/*
 * Loads the stored switches and volumes that `option` selects, pushes them to the sound manager's
 * sources and shows them in the controls. After that, each change updates the panel's own copy,
 * then the live source, then the stored value. A source gets the product of its channel volume and
 * the master, so the three volumes kept here depend on each other. A missing manager, source or
 * control is passed over.
 */
#include "framework/sound/SoundSetting.h"

#include "engine/audio/AudioSource.h"
#include "framework/data/DataManager.h"
#include "framework/sound/SoundManager.h"

namespace Vantix::Tools::Sound {
namespace {

using Systems::HasFlag;
using Systems::OptionSetingSound;

Engine::AudioSource* MusicSource() {
    // The manager is looked up on each call, not kept, so the panel also works when none exists.
    SoundManager* sm = SoundManager::Instance();
    return sm ? sm->musicSource.Get() : nullptr;
}

Engine::AudioSource* SfxSource() {
    SoundManager* sm = SoundManager::Instance();
    return sm ? sm->sfxSource.Get() : nullptr;
}

void Mute(Engine::AudioSource* source, bool mute) {
    if (source) source->SetMute(mute);
}

void Volume(Engine::AudioSource* source, float volume) {
    if (source) source->SetVolume(volume);
}

void Show(const Engine::Ref<Toggle>& toggle, bool on) {
    if (toggle) toggle->Setup(on);
}

void Show(const Engine::Ref<Engine::Slider>& slider, float value) {
    // Showing a value raises no change event, so it is not taken for a drag of the slider.
    if (slider) slider->SetValueWithoutNotify(value);
}

void SetVibrate(bool on) {
    if (SoundManager* sm = SoundManager::Instance()) sm->vibrate = on;
}

}  // namespace

void SoundSetting::Start() {
    if (HasFlag(option, OptionSetingSound::ToggleMusic)) {
        musicOn = DataManager::Get_MusicOn(true);
        Mute(MusicSource(), !musicOn);
        Show(toggleMusic, musicOn);
    }
    if (HasFlag(option, OptionSetingSound::ToggleSFX)) {
        sfxOn = DataManager::Get_SFXOn(true);
        Mute(SfxSource(), !sfxOn);
        Show(toggleSFX, sfxOn);
    }
    if (HasFlag(option, OptionSetingSound::ToggleVibrate)) {
        vibrateOn = DataManager::Get_VibrateOn(true);
        SetVibrate(vibrateOn);
        Show(toggleVibrate, vibrateOn);
    }
    if (HasFlag(option, OptionSetingSound::SliderMusic)) {
        musicVolume = DataManager::Get_MusicVolume(1);
        // The master is read even when its slider is not selected, because the source needs the
        // product.
        masterVolume = DataManager::Get_MasterVolume(1);
        Show(sliderMusic, musicVolume);
        Volume(MusicSource(), masterVolume * musicVolume);
        if (sliderMusic)
            sliderMusic->onValueChanged.AddListener([this](float v) { UpdateMusicVolume(v); }, this);
    }
    if (HasFlag(option, OptionSetingSound::SliderSFX)) {
        sfxVolume = DataManager::Get_SFXVolume(1);
        masterVolume = DataManager::Get_MasterVolume(1);
        Show(sliderSFX, sfxVolume);
        Volume(SfxSource(), masterVolume * sfxVolume);
        if (sliderSFX) sliderSFX->onValueChanged.AddListener([this](float v) { UpdateSFXVolume(v); }, this);
    }
    if (HasFlag(option, OptionSetingSound::SliderMaster)) {
        // Both channel volumes are loaded even if their own sliders are not selected, since
        // UpdateMasterVolume multiplies by them. Left at 1, they would make the first move of the
        // master override the stored balance.
        sfxVolume = DataManager::Get_SFXVolume(1);
        musicVolume = DataManager::Get_MusicVolume(1);
        masterVolume = DataManager::Get_MasterVolume(1);
        Show(sliderMaster, masterVolume);
        Volume(MusicSource(), masterVolume * musicVolume);
        Volume(SfxSource(), masterVolume * sfxVolume);
        if (sliderMaster)
            sliderMaster->onValueChanged.AddListener([this](float v) { UpdateMasterVolume(v); }, this);
    }
}

void SoundSetting::ToggleMusic() {
    musicOn = !musicOn;
    Mute(MusicSource(), !musicOn);
    DataManager::Set_MusicOn(musicOn);
    Show(toggleMusic, musicOn);
}

void SoundSetting::ToggleSFX() {
    sfxOn = !sfxOn;
    Mute(SfxSource(), !sfxOn);
    DataManager::Set_SFXOn(sfxOn);
    Show(toggleSFX, sfxOn);
}

void SoundSetting::ToggleVibrate() {
    vibrateOn = !vibrateOn;
    SetVibrate(vibrateOn);
    DataManager::Set_VibrateOn(vibrateOn);
    Show(toggleVibrate, vibrateOn);
}

void SoundSetting::UpdateMusicVolume(float val) {
    musicVolume = val;
    Volume(MusicSource(), masterVolume * val);
    // The raw slider value is stored, not the product; otherwise the master would be applied twice
    // at the next load.
    DataManager::Set_MusicVolume(val);
}

void SoundSetting::UpdateSFXVolume(float val) {
    sfxVolume = val;
    Volume(SfxSource(), masterVolume * val);
    DataManager::Set_SFXVolume(val);
}

void SoundSetting::UpdateMasterVolume(float val) {
    masterVolume = val;
    // With music at 0.5 and effects at 1, a master of 0.6 gives the sources 0.3 and 0.6.
    Volume(MusicSource(), musicVolume * val);
    Volume(SfxSource(), val * sfxVolume);
    DataManager::Set_MasterVolume(val);
}

}  // namespace Vantix::Tools::Sound
