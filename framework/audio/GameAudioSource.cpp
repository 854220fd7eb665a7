/*
 * Claims the single instance first, then adds the audio source before AudioManager::Initialize
 * looks it up on this object.
 */
#include "framework/audio/GameAudioSource.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "framework/audio/AudioManager.h"

void GameAudioSource::Awake() {
    if (!SceneInstance<GameAudioSource>::Claim(this, true)) return;
    gameObject()->AddComponent<Engine::AudioSource>();
    AudioManager::Initialize();
}
