/*
 * Keeps the effects source, music source, loaded clips and both switches in one shared State,
 * which every method reaches through S(). Initialize fills the effects side and subscribes to
 * pause and resume; setBgMusic later supplies the music side and reads its switch. Effects pass
 * from Play through Clip to a one-shot on the effects source. Music is steered by the switch
 * together with isPauseBgMusic, which decides between resuming a track and starting it.
 */
#include "framework/audio/AudioManager.h"

#include <limits>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/World.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/time/Time.h"
#include "framework/audio/GameAudioSource.h"
#include "framework/messages/EventManager.h"

namespace {

// The clock of the coin and item throttle: the engine's unscaled time, which only moves forward.
// A wall clock set back would silence those sounds until it caught up again.
std::int64_t MonotonicTicks() {
    // Seconds times ten million gives 100-ns ticks: 0.1 s becomes 1,000,000, exactly
    // THROTTLE_TICKS.
    return static_cast<std::int64_t>(Engine::Time::UnscaledTimeAsDouble() * 10'000'000.0);
}

// The monotonic clock starts at 0, so "never" must lie further back than one throttle span.
constexpr std::int64_t kNeverPlayed = std::numeric_limits<std::int64_t>::min() / 2;

struct State {
    bool initialized = false;
    Engine::Ref<Engine::AudioSource> audioSource;
    bool isSoundEnable = false;
    std::map<AudioClipName, std::shared_ptr<Engine::AudioClip>> audioClips;
    Engine::Ref<Engine::AudioSource> bgMusicSource;
    bool isMusicEnable = false;
    bool isPauseBgMusic = false;
    // Half of the minimum, not the minimum itself: subtracting it from the current ticks stays
    // within 64 bits, and the first throttled sound always passes.
    std::int64_t lastTimePlay = kNeverPlayed;
    // Zero means not subscribed; Initialize tests for it before removing a listener.
    Vantix::ListenerId pauseListener = 0;
    Vantix::ListenerId resumeListener = 0;
};

State& S() {
    // Made once and never freed, so the reset hook is added only once. The hook assigns a fresh
    // State in place, which keeps the address valid.
    static State* s = [] {
        auto* state = new State();
        Engine::World::AddResetHook([state] { *state = State(); });
        return state;
    }();
    return *s;
}

// Initialize loads every row. A name without a row is not found by Clip and plays nothing, so a
// new sound needs both an enum value and a row here.
const std::pair<AudioClipName, const char*> kClipPaths[] = {
    {AudioClipName::ClickButton, "Sounds/ui_click"},
    {AudioClipName::ClosePopup, "Sounds/ClosePopup"},
    {AudioClipName::OpenPopup, "Sounds/OpenPopup"},
    {AudioClipName::Confirm, "Sounds/Confirm"},
    {AudioClipName::SpinTick, "Sounds/spin"},
    {AudioClipName::ClaimBonus, "Sounds/claim_bonus"},
    {AudioClipName::CoinSound, "Sounds/CoinSound"},
    {AudioClipName::CollectItem, "Sounds/collectible01"},
    {AudioClipName::CharacterFlying, "Sounds/item_duck_fly"},
    {AudioClipName::CharacterLanding, "Sounds/item_duck_generator_land"},
    {AudioClipName::GameplayBgMusic, "Sounds/GameplayBgMusic"},
    {AudioClipName::LobbyBgMusic01, "Sounds/LobbyBgMusic01"},
};

}  // namespace

bool AudioManager::IsSoundEnable() {
    return S().isSoundEnable;
}

void AudioManager::IsSoundEnable(bool value) {
    if (S().isSoundEnable == value) return;
    S().isSoundEnable = value;
    Engine::PlayerPrefs::SetInt(SOUND_KEY, value ? 1 : 0);
}

bool AudioManager::IsMusicEnable() {
    return S().isMusicEnable;
}

// Changes and stores the switch only; music that is playing goes on until ChangeBgMusicState or
// another call acts on it.
void AudioManager::IsMusicEnable(bool value) {
    if (S().isMusicEnable == value) return;
    S().isMusicEnable = value;
    Engine::PlayerPrefs::SetInt(MUSIC_KEY, value ? 1 : 0);
}

bool AudioManager::Initialized() {
    return S().initialized;
}

void AudioManager::Initialize() {
    State& s = S();
    // A key never stored counts as on, and a stored value other than 1 as off. The music switch
    // stays off until setBgMusic reads it.
    s.isSoundEnable = Engine::PlayerPrefs::GetInt(SOUND_KEY, 1) == 1;
    s.initialized = true;
    GameAudioSource* holder = GameAudioSource::Instance();
    // The holder adds its audio source before calling this. Without a holder the Ref stays empty
    // and Play returns early.
    s.audioSource = holder ? holder->GetComponent<Engine::AudioSource>() : nullptr;
    if (Engine::AudioSource* source = s.audioSource.Get()) source->SetVolume(0.7f);
    s.audioClips.clear();
    for (const auto& [name, path] : kClipPaths) s.audioClips[name] = Engine::AudioClip::Load(path);

    // The listeners below need a running event manager, and this may be the first code to use it.
    if (!EventManager::IsInitial()) EventManager::Initialize();
    // A holder made again after the first one died must not follow the pause twice.
    if (s.pauseListener) EventManager::RemoveListener(NormalEventName::GamePause, s.pauseListener);
    if (s.resumeListener) EventManager::RemoveListener(NormalEventName::GameResume, s.resumeListener);
    s.pauseListener = EventManager::AddListener(NormalEventName::GamePause, &AudioManager::PauseBgMusic);
    s.resumeListener = EventManager::AddListener(NormalEventName::GameResume, &AudioManager::ResumeBgMusic);
}

void AudioManager::ChangeSoundState() {
    IsSoundEnable(!IsSoundEnable());
}

void AudioManager::ChangeBgMusicState() {
    IsMusicEnable(!IsMusicEnable());
    State& s = S();
    Engine::AudioSource* music = s.bgMusicSource.Get();
    if (!music) return;
    if (s.isMusicEnable) {
        // Paused music continues from where it stopped; music that was not paused is started
        // instead.
        if (s.isPauseBgMusic) {
            music->Resume();
        } else {
            music->Play();
            music->gameObject()->SetActive(true);
        }
        s.isPauseBgMusic = false;
    } else if (music->isPlaying()) {
        // Pausing also sets isPauseBgMusic, so switching the music on again resumes the track
        // rather than restarting it.
        PauseBgMusic();
    }
}

void AudioManager::setBgMusic(Engine::AudioSource* bgMusic) {
    State& s = S();
    s.bgMusicSource = bgMusic;
    // Read before PlayBgMusic, which checks this switch and would otherwise see the initial false.
    s.isMusicEnable = Engine::PlayerPrefs::GetInt(MUSIC_KEY, 1) == 1;
    if (s.isMusicEnable) PlayBgMusic();
}

Engine::AudioSource* AudioManager::BgMusicSource() {
    return S().bgMusicSource.Get();
}

Engine::AudioSource* AudioManager::EffectsSource() {
    return S().audioSource.Get();
}

void AudioManager::PlayBgMusic() {
    if (!S().isMusicEnable) return;
    if (Engine::AudioSource* music = S().bgMusicSource.Get()) music->Play();
}

void AudioManager::StopBgMusic() {
    if (Engine::AudioSource* music = S().bgMusicSource.Get()) music->Stop();
}

void AudioManager::PauseBgMusic() {
    // Set even when there is no music source, since ResumeBgMusic and ChangeBgMusicState decide by
    // this flag.
    S().isPauseBgMusic = true;
    if (Engine::AudioSource* music = S().bgMusicSource.Get()) music->Pause();
}

// A game resumed while the music is switched off keeps it paused: the switch, not the pause, said
// it should be silent.
void AudioManager::ResumeBgMusic() {
    State& s = S();
    if (!s.isPauseBgMusic || !s.isMusicEnable) return;
    if (Engine::AudioSource* music = s.bgMusicSource.Get()) music->Resume();
}

void AudioManager::SwitchMusic(AudioClipName name) {
    State& s = S();
    Engine::AudioSource* music = s.bgMusicSource.Get();
    if (!music) return;
    music->Stop();
    // The clip is swapped even with music off, so switching it on later plays the track of the
    // current scene.
    music->SetClip(Clip(name));
    // The new track has not been paused; a leftover flag would make the next switch-on resume
    // instead of play.
    s.isPauseBgMusic = false;
    if (s.isMusicEnable) {
        music->SetLoop(true);
        music->Play();
    }
}

void AudioManager::OnEnterPlayScene() {
    SwitchMusic(AudioClipName::GameplayBgMusic);
}

void AudioManager::OnEnterLobbyScene() {
    SwitchMusic(AudioClipName::LobbyBgMusic01);
}

std::shared_ptr<Engine::AudioClip> AudioManager::Clip(AudioClipName name) {
    auto& clips = S().audioClips;
    // find, unlike operator[], adds no empty entry for an unknown name.
    auto it = clips.find(name);
    return it == clips.end() ? nullptr : it->second;
}

void AudioManager::Play(AudioClipName name, float volumeScale) {
    State& s = S();
    Engine::AudioSource* source = s.audioSource.Get();
    if (!s.isSoundEnable || !source) return;
    // The null test covers a name without a row as well as a row whose load gave no clip.
    if (auto clip = Clip(name)) source->PlayOneShot(std::move(clip), volumeScale);
}

void AudioManager::PlayThrottled(AudioClipName name) {
    State& s = S();
    // With the last sound at 5,000,000 ticks, a call at 5,600,000 is dropped (600,000 apart),
    // while one at 6,000,000 plays, since the gap is no longer below the limit.
    if (MonotonicTicks() - s.lastTimePlay < THROTTLE_TICKS) return;
    Play(name, 1);
    s.lastTimePlay = MonotonicTicks();
}
