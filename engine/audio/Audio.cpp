#include "engine/audio/Audio.h"

#include <memory>
#include <string>

#include "engine/base/Log.h"
#include "engine/core/World.h"

namespace Engine {
namespace {
Audio::DeviceOpener& Opener() {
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

void Audio::Initialize(bool real) {
    if (!real) {
        Install(std::make_unique<NullAudioMixer>());
        return;
    }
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

void Audio::SetDeviceOpener(DeviceOpener opener) {
    Opener() = std::move(opener);
}

void Audio::Shutdown() {
    Install(std::make_unique<NullAudioMixer>());
}

AudioMixer& Audio::Mixer() {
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
