/*
 * Holds the one installed mixer and decides when a real device replaces the silent one. Initialize
 * opens the device on the calling thread, while InitializeInBackground does so on a worker, whose
 * answer goes through Pending() and is put in place by TakeAnswer on the main thread. A generation
 * number, raised by AbandonOpening, marks answers nobody waits for any more. The mutex covers the
 * fields of Opening; the installed mixer has no lock here.
 */
#include "engine/audio/Audio.h"

#include <memory>
#include <mutex>
#include <string>
#include <thread>

#include "engine/base/Log.h"
#include "engine/core/World.h"
#include "engine/time/MainThread.h"

namespace Engine {
namespace {
Audio::DeviceOpener& Opener() {
    // Allocated and never freed, so it stays usable while other statics are destroyed at exit.
    static auto* opener = new Audio::DeviceOpener();
    return *opener;
}

std::unique_ptr<AudioMixer>& Installed() {
    static auto* mixer = new std::unique_ptr<AudioMixer>();
    return *mixer;
}

// Lazily, since static libraries drop self-registering objects.
void EnsureResetHook() {
    static bool added = false;
    if (added) return;
    added = true;
    World::AddResetHook([] {
        auto& m = Installed();
        if (!m) return;
        // A reset silences the mixer but leaves it installed; the null mixer also has its record
        // cleared.
        m->StopAll();
        if (auto* rec = dynamic_cast<NullAudioMixer*>(m.get())) rec->Clear();
    });
}

void Install(std::unique_ptr<AudioMixer> mixer) {
    EnsureResetHook();
    auto& m = Installed();
    if (m) m->StopAll();
    m = std::move(mixer);
}
}  // namespace

namespace {
// The background open: its thread, its answer, and a number that tells a stale answer from the
// awaited one.
struct Opening {
    std::mutex mutex;
    std::thread thread;
    int generation = 0;
    bool pending = false;
    std::unique_ptr<AudioMixer> device;
    std::string error;
};
Opening& Pending() {
    static auto* p = new Opening();
    return *p;
}

// Waits for a background open to finish and drops its answer (a device it opened closes here).
void AbandonOpening() {
    auto& p = Pending();
    std::thread t;
    {
        std::lock_guard lock(p.mutex);
        ++p.generation;
        p.pending = false;
        t = std::move(p.thread);
    }
    // Joined with the mutex released, because the worker needs it to post its answer and would
    // otherwise never finish.
    if (t.joinable()) t.join();
    std::unique_ptr<AudioMixer> stale;
    {
        std::lock_guard lock(p.mutex);
        stale = std::move(p.device);
    }
}

// On the main thread: the answer of the open numbered `generation` takes over, voices and all.
void TakeAnswer(int generation) {
    auto& p = Pending();
    std::unique_ptr<AudioMixer> device;
    std::string error;
    std::thread done;
    {
        std::lock_guard lock(p.mutex);
        // An open abandoned after its answer was posted ends here: generation 3 no longer matches
        // 4.
        if (p.generation != generation) return;
        p.pending = false;
        device = std::move(p.device);
        error = std::move(p.error);
        done = std::move(p.thread);
    }
    if (done.joinable()) done.join();  // it has posted this answer: it is ending
    if (!device) {
        Debug::LogWarning(Format("Audio: no audio device ({0}); sound is silent", error));
        return;
    }
    EnsureResetHook();
    auto& m = Installed();
    // Voices move across while the old mixer still exists; Install would have stopped them.
    if (m) device->AdoptVoices(*m);
    std::string name(device->Name());
    m = std::move(device);
    Debug::Log(Format("Audio: playing through the {0} mixer", name));
}
}  // namespace

void Audio::Initialize(bool real) {
    AbandonOpening();
    if (!real) {
        Install(std::make_unique<NullAudioMixer>());
        return;
    }
    // A real device that is already open is kept, and its voices are not stopped.
    if (IsReal()) return;
    std::string error = "no audio backend installed";
    std::unique_ptr<AudioMixer> device = Opener() ? Opener()(error) : nullptr;
    if (!device) {
        Debug::LogWarning(Format("Audio: no audio device ({0}); sound is silent", error));
        Install(std::make_unique<NullAudioMixer>());
        return;
    }
    std::string name(device->Name());
    Install(std::move(device));
    Debug::Log(Format("Audio: playing through the {0} mixer", name));
}

void Audio::InitializeInBackground() {
    if (IsReal() || Opening()) return;
    AbandonOpening();
    if (!Installed()) Install(std::make_unique<NullAudioMixer>());
    auto& p = Pending();
    // Held until p.thread is assigned, so the worker cannot post an answer before TakeAnswer has a
    // thread to join.
    std::lock_guard lock(p.mutex);
    p.pending = true;
    const int generation = p.generation;
    p.thread = std::thread([opener = Opener(), generation] {
        std::string error = "no audio backend installed";
        // Runs without the lock, so Opening() does not block during a slow probe.
        std::unique_ptr<AudioMixer> device = opener ? opener(error) : nullptr;
        auto& p = Pending();
        {
            std::lock_guard lock(p.mutex);
            if (p.generation != generation) return;  // abandoned: the device closes with `device`
            p.device = std::move(device);
            p.error = std::move(error);
        }
        MainThread::Post([generation] { TakeAnswer(generation); });
    });
}

bool Audio::Opening() {
    auto& p = Pending();
    std::lock_guard lock(p.mutex);
    // Cleared by TakeAnswer or AbandonOpening, so it can stay true after the worker is done.
    return p.pending;
}

void Audio::SetDeviceOpener(DeviceOpener opener) {
    Opener() = std::move(opener);
}

void Audio::Shutdown() {
    AbandonOpening();
    Install(std::make_unique<NullAudioMixer>());
}

AudioMixer& Audio::Mixer() {
    // Installs the null mixer on first use, so there is one to return; the reference ends with the
    // next mixer change.
    if (!Installed()) Install(std::make_unique<NullAudioMixer>());
    return *Installed();
}

NullAudioMixer* Audio::Recorder() {
    return dynamic_cast<NullAudioMixer*>(&Mixer());
}

bool Audio::IsReal() {
    return Installed() && !dynamic_cast<NullAudioMixer*>(Installed().get());
}

}  // namespace Engine
