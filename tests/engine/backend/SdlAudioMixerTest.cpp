/*
 * Checks engine audio with and without a sound device, choosing the case through SDL_AUDIODRIVER:
 * a made-up driver name has to fail, SDL's dummy driver has to open. The fixture starts each test
 * on the silent mixer, which records requests; a test then opens the device directly or in the
 * background and checks sources, voices and log lines. The variable belongs to the whole process,
 * so each test unsets it once the opening has ended.
 */
#include <chrono>
#include <cstdlib>
#include <memory>
#include <string>
#include <thread>

#include <gtest/gtest.h>

#include "engine/audio/Audio.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/base/Log.h"
#include "engine/core/GameObject.h"
#include "tests/support/WorldFixture.h"

using namespace Engine;
using Kind = NullAudioMixer::Kind;

namespace {

// The backend's mixer through SDL_mixer (installed for every test program, as the backends do).
class SdlAudioMixerTest : public Testing::WorldFixture {
protected:
    void SetUp() override {
        WorldFixture::SetUp();
        Audio::Initialize(false);
    }
    void TearDown() override {
        Audio::Shutdown();
        WorldFixture::TearDown();
    }
    // Recorder() is null while a real device plays, so call this only on the silent mixer.
    NullAudioMixer& Rec() { return *Audio::Recorder(); }
    AudioSource* MakeSource(const char* name, std::shared_ptr<AudioClip> clip, bool loop) {
        auto* s = GameObject::Create(name)->AddComponent<AudioSource>();
        s->SetClip(std::move(clip));
        s->SetLoop(loop);
        return s;
    }
};

TEST_F(SdlAudioMixerTest, Initialize_WithoutDevice_StaysSilentAndRecordedWithOneLogLine) {
    ::setenv("SDL_AUDIODRIVER", "ostrel-no-such-driver", 1);
    LogCapture log;
    Audio::Initialize(true);
    ::unsetenv("SDL_AUDIODRIVER");
    EXPECT_FALSE(Audio::IsReal());
    ASSERT_NE(Audio::Recorder(), nullptr);
    EXPECT_EQ(log.Count("no audio device"), 1);
    EXPECT_EQ(log.Lines().size(), 1u);

    // Failing to open must leave a working mixer: the play request still lands in the recorder.
    MakeSource("Fx", AudioClip::Create("Click", 0.1f), false)->Play();
    EXPECT_EQ(Rec().Count(Kind::Play, "Click"), 1);
}

// SDL's dummy driver stands in for a sound card, so the SDL_mixer path runs for real.
TEST_F(SdlAudioMixerTest, SdlBackend_DecodesAndPlaysGameClipsOnADummyDevice) {
    ::setenv("SDL_AUDIODRIVER", "dummy", 1);
    LogCapture log;
    Audio::Initialize(true);
    ::unsetenv("SDL_AUDIODRIVER");
    if (!Audio::IsReal()) GTEST_SKIP() << "this SDL has no dummy audio driver";
    EXPECT_EQ(Audio::Recorder(), nullptr);

    auto* music = MakeSource("Music", AudioClip::Load("sounds/InGameMusic"), true);
    music->Play();
    auto* fx = MakeSource("Fx", nullptr, false);
    fx->SetPitch(1.5f);
    fx->PlayOneShot(AudioClip::Load("sounds/Click"));
    fx->PlayOneShot(AudioClip::Load("sounds/Click"), 0.5f);
    Seconds(0.05f);
    EXPECT_TRUE(fx->isPlaying());
    music->Pause();
    music->Resume();
    music->SetVolume(0.3f);
    // The one-shots still sound at 0.05 s and must be over by 0.25 s, while the looping music
    // outlasts its pause and resume.
    Seconds(0.2f);
    EXPECT_FALSE(fx->isPlaying());
    EXPECT_TRUE(music->isPlaying());
    music->Stop();
    // TearDown shuts audio down again, so Shutdown has to bear a second call.
    Audio::Shutdown();
    EXPECT_FALSE(Audio::IsReal());
    EXPECT_EQ(log.Count("Audio:"), 1) << "only the line that names the backend";
}

// The window opens the device beside its first frames: music started before the answer plays on
// through the device, and a machine without one gets the same single line as before.
TEST_F(SdlAudioMixerTest, InitializeInBackground_DeviceTakesOverPlayingVoicesOrStaysSilent) {
    struct Case {
        const char* driver;
        bool real;
    };
    for (const Case& k : {Case{"dummy", true}, Case{"ostrel-no-such-driver", false}}) {
        SCOPED_TRACE(k.driver);
        // Goes back to the silent mixer, so the second case does not begin on the dummy device the
        // first one opened.
        Audio::Initialize(false);
        ::setenv("SDL_AUDIODRIVER", k.driver, 1);
        LogCapture log;
        Audio::InitializeInBackground();
        auto* music = MakeSource("Music", AudioClip::Load("sounds/InGameMusic"), true);
        music->Play();
        // Gives up after 500 rounds of 2 ms, at least a second in all, and runs a frame each
        // round.
        for (int i = 0; i < 500 && Audio::Opening(); ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
            Frames(1);
        }
        ::unsetenv("SDL_AUDIODRIVER");
        ASSERT_FALSE(Audio::Opening());
        if (k.real && !Audio::IsReal()) GTEST_SKIP() << "this SDL has no dummy audio driver";
        EXPECT_EQ(Audio::IsReal(), k.real);
        EXPECT_TRUE(music->isPlaying());
        // Exactly one voice: the takeover may neither drop the music nor start it twice.
        ASSERT_EQ(Audio::Mixer().Voices().size(), 1u);
        EXPECT_TRUE(Audio::Mixer().Voices()[0].request.loop);
        EXPECT_EQ(log.Count(k.real ? "playing through" : "no audio device"), 1);
        music->Stop();
        EXPECT_TRUE(Audio::Mixer().Voices().empty());
        Engine::Object::DestroyImmediate(music->gameObject());
    }
    // A shutdown while the probe runs waits for it and stays silent.
    ::setenv("SDL_AUDIODRIVER", "dummy", 1);
    Audio::InitializeInBackground();
    Audio::Shutdown();
    ::unsetenv("SDL_AUDIODRIVER");
    EXPECT_FALSE(Audio::Opening());
    // Two frames give a late answer from the probe the chance to show itself.
    Frames(2);
    EXPECT_FALSE(Audio::IsReal());
}

}  // namespace
