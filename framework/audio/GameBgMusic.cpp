/*
 * Lets one object supply the background music. A music source already held by AudioManager marks
 * this object as a later copy, which is destroyed.
 */
#include "framework/audio/GameBgMusic.h"

#include "engine/audio/AudioSource.h"
#include "engine/base/Log.h"
#include "engine/core/GameObject.h"
#include "framework/audio/AudioManager.h"

void GameBgMusic::Awake() {
    if (AudioManager::BgMusicSource()) {
        Engine::Debug::Log("GameBgMusic: a music holder already exists, destroying '" + gameObject()->name +
                           "'");
        Engine::Object::Destroy(gameObject());
        return;
    }
    auto* source = GetComponent<Engine::AudioSource>();
    if (!source) {
        Engine::Debug::LogError("GameBgMusic: '" + gameObject()->name +
                                "' carries no audio source; no music");
        // Returning before setBgMusic leaves the place free, so a later holder that has a source
        // can still take it.
        return;
    }
    Engine::Debug::Log("GameBgMusic: started on '" + gameObject()->name + "'");
    AudioManager::setBgMusic(source);
    Engine::Object::DontDestroyOnLoad(gameObject());
}
