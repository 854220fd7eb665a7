/*
 * Plays and stops one source at its base volume times the stored master and effect volumes; the
 * `playing` flag makes a Stop without a completed Play do nothing.
 */
#include "framework/sound/SoundEffect.h"

#include "framework/data/DataManager.h"

namespace Vantix::Tools::Sound {

void SoundEffect::Play() {
    sfxOn = DataManager::Get_SFXOn(true);
    if (!sfxOn) return;
    sfxVolume = DataManager::Get_SFXVolume(1);
    masterVolume = DataManager::Get_MasterVolume(1);
    if (!source) return;
    source->SetVolume(baseVolume * masterVolume * sfxVolume);
    source->Play();
    playing = true;
}

void SoundEffect::Stop() {
    if (!playing) return;
    if (source) source->Stop();
    playing = false;
}

}  // namespace Vantix::Tools::Sound
