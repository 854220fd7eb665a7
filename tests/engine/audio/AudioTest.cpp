/*
 * Drives audio sources through simulated time and checks what reaches the silent mixer, both as
 * recorded events and as the voices still sounding. SetUp turns audio on once the world is ready;
 * sources from MakeSource then share one mixer, and Seconds or Frames moves the clock so that
 * sounds can end. The clip tests work on files instead: small WAV and Ogg images are built in
 * memory, written under a temporary asset root and loaded back. The asset root and the clip cache
 * outlive a single load, so the order of setting, clearing and restoring them matters.
 */
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/audio/Audio.h"
#include "engine/audio/AudioSource.h"
#include "engine/base/Log.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneManager.h"
#include "engine/time/Time.h"
#include "tests/support/WorldFixture.h"

using namespace Engine;
using Kind = NullAudioMixer::Kind;

namespace {

class AudioTest : public Testing::WorldFixture {
protected:
    void SetUp() override {
        WorldFixture::SetUp();
        // Rec dereferences the recorder without a check, so audio has to be up before a test body
        // runs.
        Audio::Initialize(false);
    }
    NullAudioMixer& Rec() { return *Audio::Recorder(); }
    AudioSource* MakeSource(const char* name, std::shared_ptr<AudioClip> clip, bool loop) {
        auto* s = GameObject::Create(name)->AddComponent<AudioSource>();
        s->SetClip(std::move(clip));
        s->SetLoop(loop);
        return s;
    }
    // Looks among the voices sounding now, not the recorded events, and takes the first whose clip
    // has this name. The -1 for no match cannot equal an expected volume, so a vanished voice
    // fails a check for 0.0 instead of passing as muted.
    float VolumeOf(const std::string& clip) {
        for (const auto& v : Audio::Mixer().Voices())
            if (v.request.clip->name() == clip) return v.request.volume;
        return -1;
    }
};

TEST_F(AudioTest, NullBackend_RecordsOneShotOverPlayingLoop_MuteAndVolumeChanges) {
    auto* music = MakeSource("Music", AudioClip::Create("Theme", 2.0f), true);
    music->Play();
    Seconds(0.1f);
    music->PlayOneShot(AudioClip::Create("Click", 0.2f), 0.5f);

    auto plays = Rec().Find(Kind::Play, "Theme");
    ASSERT_EQ(plays.size(), 1u);
    EXPECT_TRUE(plays[0].loop);
    EXPECT_FLOAT_EQ(plays[0].time, 0.0f);
    auto shots = Rec().Find(Kind::PlayOneShot, "Click");
    ASSERT_EQ(shots.size(), 1u);
    EXPECT_NEAR(shots[0].time, 0.1f, 0.02f);
    EXPECT_FLOAT_EQ(shots[0].volume, 0.5f);
    EXPECT_EQ(shots[0].sourceName, "Music");
    // One source holds two voices at once: the one-shot does not replace the loop.
    EXPECT_EQ(Audio::Mixer().Voices().size(), 2u);

    music->SetMute(true);
    // Muting sends one volume event to each of the two voices. The count covers the whole
    // recording, so it also shows that neither start logged a volume event.
    EXPECT_EQ(Rec().Count(Kind::Volume), 2);
    EXPECT_FLOAT_EQ(VolumeOf("Theme"), 0.0f);
    EXPECT_FLOAT_EQ(VolumeOf("Click"), 0.0f);
    EXPECT_TRUE(music->isPlaying()) << "a muted source plays on, silently";

    music->SetMute(false);
    music->SetVolume(0.8f);
    EXPECT_FLOAT_EQ(VolumeOf("Theme"), 0.8f);
    // 0.8 of the source times the 0.5 given to PlayOneShot is 0.4.
    EXPECT_FLOAT_EQ(VolumeOf("Click"), 0.4f) << "a one-shot keeps its scale of the source volume";
    music->SetVolume(7.0f);
    EXPECT_FLOAT_EQ(music->volume(), 1.0f);

    // The click is 0.2 seconds long and began at 0.1, so at 0.4 it is over.
    Seconds(0.3f);
    ASSERT_EQ(Audio::Mixer().Voices().size(), 1u) << "the one-shot ended, the loop goes on";
    EXPECT_EQ(Audio::Mixer().Voices()[0].request.clip->name(), "Theme");
    // At 3.4 seconds the 2-second theme has wrapped round, yet it still counts one Play: a wrap is
    // not a new start.
    Seconds(3.0f);
    EXPECT_TRUE(music->isPlaying());
    EXPECT_EQ(Rec().Count(Kind::Play, "Theme"), 1);
}

// The silent mixer hears every sound of a long run; it keeps the newest, so memory stays flat.
TEST_F(AudioTest, NullBackend_KeepsABoundedTailOfTheNewestEvents) {
    auto* source = MakeSource("Pen", AudioClip::Create("Tick", 0.01f), false);
    auto last = AudioClip::Create("Last", 0.01f);
    for (int i = 0; i < 3000; ++i) {
        // The final round, i = 2999, plays a clip with another name, so the newest event can be
        // told from the rest.
        source->PlayOneShot(i + 1 < 3000 ? source->clip() : last, 0.5f);
        if (i % 50 == 49) Seconds(0.02f);  // the one-shots end, as they would in play
    }
    // 3000 starts do not fit in 2048 events, so old ones must go. The lower bound catches a
    // recorder that drops nearly everything.
    EXPECT_LE(Rec().Events().size(), 2048u);
    EXPECT_GE(Rec().Events().size(), 500u);
    EXPECT_EQ(Rec().Events().back().clip, "Last");
}

TEST_F(AudioTest, Source_EndsAfterClipLengthAtItsPitch_AndPauseHoldsThePlace) {
    struct Case {
        float pitch;
        float stillPlayingAt;
        float endedBy;
    };
    // A 1-second clip at pitch p lasts 1 / p seconds: 1.0, 0.5 and 2.0 here. Each case looks 0.05
    // before that end and 0.02 after it.
    for (Case c : {Case{1.0f, 0.95f, 1.02f}, Case{2.0f, 0.45f, 0.52f}, Case{0.5f, 1.95f, 2.02f}}) {
        World::Reset();
        auto* s = MakeSource("Fx", AudioClip::Create("Beep", 1.0f), false);
        s->SetPitch(c.pitch);
        s->Play();
        Seconds(c.stillPlayingAt);
        EXPECT_TRUE(s->isPlaying()) << "pitch " << c.pitch;
        Seconds(c.endedBy - c.stillPlayingAt);
        EXPECT_FALSE(s->isPlaying()) << "pitch " << c.pitch;
    }

    World::Reset();
    auto* s = MakeSource("Fx", AudioClip::Create("Beep", 1.0f), false);
    s->Play();
    Seconds(0.5f);
    s->Pause();
    EXPECT_FALSE(s->isPlaying());
    // The wait is longer than the whole clip, so a pause that let time count would have ended the
    // sound.
    Seconds(2.0f);
    EXPECT_NEAR(s->time(), 0.5f, 0.02f);
    s->Resume();
    EXPECT_TRUE(s->isPlaying());
    // 0.5 + 0.45 puts the clip at 0.95, still sounding; the next 0.1 takes it past its end at 1.0.
    Seconds(0.45f);
    EXPECT_TRUE(s->isPlaying());
    Seconds(0.1f);
    EXPECT_FALSE(s->isPlaying());
    EXPECT_EQ(Rec().Count(Kind::Pause), 1);
    EXPECT_EQ(Rec().Count(Kind::Resume), 1);
}

TEST_F(AudioTest, Source_StopsWithItsObject_AndOneKeptAcrossLoadsPlaysOn) {
    auto theme = AudioClip::Create("Theme", 5.0f);
    auto ambience = AudioClip::Create("Ambience", 5.0f);
    // The scene builder holds both clips by reference, so they must live until scene 0 has been
    // built. Both sources loop, so neither can fall silent just by reaching its end.
    SceneManager::RegisterScene(0, "First", [&] {
        auto* keep = MakeSource("Music", theme, true);
        Object::DontDestroyOnLoad(keep->gameObject());
        keep->Play();
        MakeSource("Room", ambience, true)->Play();
    });
    SceneManager::RegisterScene(1, "Second", [] {});
    SceneManager::LoadScene(0);
    Frames(2);
    // This must be the kept source, because the pointer is used again after scene 1 has replaced
    // the other one.
    auto* music = World::Get().FindObjectOfType<AudioSource>();
    ASSERT_NE(music, nullptr);
    ASSERT_EQ(Audio::Mixer().Voices().size(), 2u);

    SceneManager::LoadScene(1);
    Frames(3);
    ASSERT_EQ(Audio::Mixer().Voices().size(), 1u);
    EXPECT_EQ(Audio::Mixer().Voices()[0].request.clip->name(), "Theme");
    EXPECT_EQ(Rec().Count(Kind::Stop, "Ambience"), 1);
    EXPECT_TRUE(music->isPlaying());

    // Deactivating the object silences its source, and Play on it then only logs a line: no voice
    // starts.
    music->gameObject()->SetActive(false);
    EXPECT_FALSE(music->isPlaying());
    LogCapture log;
    music->Play();
    EXPECT_EQ(log.Count("disabled source"), 1);
    EXPECT_TRUE(Audio::Mixer().Voices().empty());
}

// An ofstream does not create folders, so they are made first. The stream is a temporary, which
// closes the file at the end of the statement, ready to be loaded.
void WriteFile(const std::filesystem::path& p, const std::vector<unsigned char>& bytes) {
    std::filesystem::create_directories(p.parent_path());
    std::ofstream(p, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), bytes.size());
}
// Writes the low byte first whatever the machine's own order, as both formats need: 0x01020304
// becomes 04 03 02 01.
void Put32(std::vector<unsigned char>& b, uint32_t v) {
    for (int i = 0; i < 4; ++i) b.push_back(static_cast<unsigned char>(v >> (8 * i)));
}
void Put16(std::vector<unsigned char>& b, uint16_t v) {
    b.push_back(v & 0xFF);
    b.push_back(v >> 8);
}
// Builds silent 16-bit PCM, 2 * channels bytes a frame. 11025 stereo frames make 44100 data bytes,
// and the first size field holds 44136, since it counts everything after the file's first 8 bytes.
std::vector<unsigned char> Wav(uint32_t frames, uint32_t rate, uint16_t channels) {
    std::vector<unsigned char> b{'R', 'I', 'F', 'F'};
    Put32(b, 36 + frames * 2 * channels);
    for (char c : std::string("WAVEfmt ")) b.push_back(c);
    Put32(b, 16);
    Put16(b, 1);
    Put16(b, channels);
    Put32(b, rate);
    Put32(b, rate * 2 * channels);
    Put16(b, 2 * channels);
    Put16(b, 16);
    for (char c : std::string("data")) b.push_back(c);
    Put32(b, frames * 2 * channels);
    b.resize(b.size() + frames * 2 * channels, 0);
    return b;
}
// Wraps one packet in one page. The packet must stay under 255 bytes, because its size goes into a
// single length byte, where 255 would mean that the packet continues.
std::vector<unsigned char> OggPage(uint64_t granule, const std::vector<unsigned char>& packet) {
    std::vector<unsigned char> b{'O', 'g', 'g', 'S', 0, 0};
    Put32(b, static_cast<uint32_t>(granule));
    Put32(b, static_cast<uint32_t>(granule >> 32));
    Put32(b, 77);  // serial
    Put32(b, 0);
    Put32(b, 0);
    b.push_back(1);
    b.push_back(static_cast<unsigned char>(packet.size()));
    b.insert(b.end(), packet.begin(), packet.end());
    return b;
}

TEST_F(AudioTest, Clip_ReadsWavAndOggByAnyCasePath_CachesAndReportsBadFiles) {
    auto saved = Resources::AssetsRoot();
    auto root = std::filesystem::temp_directory_path() / ("ostrel_audio_" + std::to_string(::getpid()));
    std::filesystem::remove_all(root);
    Resources::SetAssetsRoot(root);
    // A clip cached earlier under one of these names would be returned in place of the files
    // written below.
    AudioClip::ClearCache();

    WriteFile(root / "sounds" / "Beep.wav", Wav(11025, 22050, 2));
    // The Vorbis identification packet: type 1, the word itself, a zero version and one channel.
    // The sample rate follows, then padding up to 30 bytes.
    std::vector<unsigned char> ident{1, 'v', 'o', 'r', 'b', 'i', 's', 0, 0, 0, 0, 1};
    Put32(ident, 44100);
    ident.resize(30, 0);
    auto ogg = OggPage(0, ident);
    // The last page's position gives the length: 66150 samples at 44100 a second are 1.5 seconds.
    auto tail = OggPage(66150, {0, 0, 0});
    ogg.insert(ogg.end(), tail.begin(), tail.end());
    WriteFile(root / "sounds" / "tune.ogg", ogg);
    auto junk = Wav(100, 22050, 1);
    // Cutting at 30 bytes ends the file inside the format chunk, before any data chunk.
    junk.resize(30);
    WriteFile(root / "sounds" / "broken.wav", junk);
    // An end position past the signed range once read as a negative length.
    auto far = OggPage(0, ident);
    auto farTail = OggPage(uint64_t{1} << 63, {0, 0, 0});
    far.insert(far.end(), farTail.begin(), farTail.end());
    WriteFile(root / "sounds" / "far.ogg", far);

    auto beep = AudioClip::Load("Sounds/BEEP");
    ASSERT_NE(beep, nullptr);
    EXPECT_FLOAT_EQ(beep->length(), 0.5f);
    EXPECT_EQ(beep->channels(), 2);
    EXPECT_EQ(beep->name(), "BEEP");
    // The same pointer comes back for another spelling, so the cache ignores case as well.
    EXPECT_EQ(AudioClip::Load("sounds/beep"), beep);

    auto tune = AudioClip::Load("sounds/Tune");
    ASSERT_NE(tune, nullptr);
    EXPECT_FLOAT_EQ(tune->length(), 1.5f);
    EXPECT_EQ(tune->encoding(), AudioClip::Encoding::Ogg);

    LogCapture log;
    EXPECT_EQ(AudioClip::Load("sounds/broken"), nullptr);
    EXPECT_EQ(log.Count("is damaged"), 1);
    EXPECT_EQ(AudioClip::Load("sounds/far"), nullptr);
    EXPECT_EQ(log.Count("is damaged: implausible end position"), 1);
    EXPECT_EQ(AudioClip::Load("sounds/absent"), nullptr);
    EXPECT_EQ(log.Count("no clip at 'sounds/absent'"), 1);

    auto* s = GameObject::Create("Fx")->AddComponent<AudioSource>();
    s->PlayOneShot(nullptr);
    EXPECT_EQ(log.Count("without a clip"), 1);

    Resources::SetAssetsRoot(saved);
    AudioClip::ClearCache();
    std::filesystem::remove_all(root);
}

TEST_F(AudioTest, GameClips_AllLoadFromAssets_MusicAndPencilLoop) {
    AudioClip::ClearCache();
    struct Case {
        const char* name;
        float minLength, maxLength;
    };
    const Case cases[] = {
        {"Button", 0.02f, 0.4f},      {"Click", 0.02f, 0.4f},       {"ChallengeWin", 0.4f, 2.5f},
        {"Fantastic", 0.8f, 3.0f},    {"Lose", 0.3f, 2.0f},         {"Chalkboard", 0.3f, 2.0f},
        {"PopupWin", 0.3f, 2.0f},     {"OpenChest", 0.3f, 2.0f},    {"LevelChest", 0.3f, 2.5f},
        {"DoubleReward", 0.3f, 2.5f}, {"PageTurn", 0.2f, 1.0f},     {"Collection", 0.2f, 2.0f},
        {"PencilDraw", 0.3f, 3.0f},   {"InGameMusic", 8.0f, 15.0f}, {"LobbyMusic", 8.0f, 15.0f}};
    for (const auto& c : cases) {
        auto clip = AudioClip::Load(std::string("sounds/") + c.name);
        // A missing clip ends the test, since the lines below dereference it; a wrong length is
        // only noted and the loop goes on.
        ASSERT_NE(clip, nullptr) << c.name;
        EXPECT_GE(clip->length(), c.minLength) << c.name;
        EXPECT_LE(clip->length(), c.maxLength) << c.name;
        EXPECT_EQ(clip->frequency(), 22050) << c.name;
    }
}

}  // namespace
