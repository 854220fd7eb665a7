#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Slider.h"
#include "framework/buttons/Toggle.h"
#include "framework/sound/OptionSetingSound.h"

namespace Vantix::Tools::Sound {

// The settings panel: switches and sliders over the stored sound settings, applied at once to the
// sound manager's sources. Before its first frame it shows the stored state of what `option`
// selects and subscribes to those sliders.
class SoundSetting : public Engine::Behaviour {
public:
    Systems::OptionSetingSound option = Systems::OptionSetingSound::None;
    Engine::Ref<Toggle> toggleMusic, toggleSFX, toggleVibrate;
    Engine::Ref<Engine::Slider> sliderMusic, sliderSFX, sliderMaster;
    bool musicOn = true, sfxOn = true, vibrateOn = true;
    float musicVolume = 1, sfxVolume = 1, masterVolume = 1;

    void Start() override;

    // Button actions: each flips one stored switch, applies it and redraws its toggle.
    void ToggleMusic();
    void ToggleSFX();
    void ToggleVibrate();

    void UpdateMusicVolume(float val);
    void UpdateSFXVolume(float val);
    void UpdateMasterVolume(float val);
};

}  // namespace Vantix::Tools::Sound
