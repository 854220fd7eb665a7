#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "framework/singletons/SceneInstance.h"
#include "framework/sound/AudioSO.h"
#include "framework/sound/OptionSetingSound.h"

namespace Vantix {

// The game's music and effects, played by name from the sound asset, with the stored sound
// settings applied at start. It comes from the first scene that carries it and lives for the run;
// copies in later scenes destroy themselves. The builder sets the scene values before it wakes.
class SoundManager : public Engine::Behaviour {
public:
    static SoundManager* Instance() { return SceneInstance<SoundManager>::Get(); }

    Systems::OptionSetingSound option = Systems::OptionSetingSound::None;
    Engine::Ref<Engine::AudioSource> musicSource;
    Engine::Ref<Engine::AudioSource> sfxSource;
    std::shared_ptr<Datas::AudioSO> audioAsset;
    std::map<std::string, std::shared_ptr<Engine::AudioClip>> clipDict;
    bool vibrate = true;

    void Awake() override;

    // Applies the stored settings that `option` selects; the others stay as the scene set them.
    void Init();

    // The clip of that name, else the asset's default clip.
    std::shared_ptr<Engine::AudioClip> GetClip(std::string_view name) const;
    // Once on the effect source, over whatever plays there.
    void PlaySFX(std::string_view nameOfSfx);
    void PlaySFX(std::string_view nameOfSfx, bool canPlay);
    void PlayMusic(std::string_view nameOfMusic);
    void StopMusic();
    void Vibrate(std::int64_t miliseconds);
};

}  // namespace Vantix
