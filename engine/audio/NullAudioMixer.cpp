#include "engine/audio/NullAudioMixer.h"

#include "engine/base/BoundedTail.h"
#include "engine/time/Time.h"

namespace Engine {

std::vector<NullAudioMixer::Event> NullAudioMixer::Find(Kind kind, std::string_view clip) const {
    std::vector<Event> out;
    for (const auto& e : events_)
        if (e.kind == kind && (clip.empty() || e.clip == clip)) out.push_back(e);
    return out;
}

void NullAudioMixer::DeviceStart(const Voice& voice) {
    Record(voice.request.oneShot ? Kind::PlayOneShot : Kind::Play, voice);
}

void NullAudioMixer::Record(Kind kind, const Voice& voice) {
    const auto& r = voice.request;
    events_.push_back({kind, r.clip ? r.clip->name() : std::string(), voice.id, r.sourceId, r.sourceName,
                       r.volume, r.pitch, r.loop, Time::CurrentTime()});
    // A long silent run would otherwise grow this with every sound; tests read recent ones.
    KeepTail(events_, 1024);
}

}  // namespace Engine
