#pragma once

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>

#include "engine/anim/SkeletonData.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/render/SpriteRenderer.h"

namespace Engine {

// One animation on a track. Pointers handed out stay valid until the entry ends.
struct TrackEntry {
    int track = 0;
    std::string animation;
    float duration = 0;
    bool loop = false;
    float timeScale = 1;
    float trackTime = 0;  // seconds since it started, at its time scale
    // Queued entries: seconds after the previous entry started; the delay still to wait for an entry
    // added to an empty track.
    float delay = 0;
};

// A stand-in for a skeletal animation graphic: tracks of timed, named animations with loop,
// start, completion, end and event callbacks, and skins. It draws the current skin's sprite (for
// track 0's animation) through a SpriteRenderer on its object, added when missing. Time is game
// time at timeScale, advanced from its own Update.
class SkeletonAnimation : public Behaviour {
public:
    void SetSkeletonData(std::shared_ptr<const SkeletonData> data);
    const std::shared_ptr<const SkeletonData>& skeletonData() const { return data_; }
    float timeScale = 1;

    // Replaces the track's animation (its end callback runs) and drops what was queued on it.
    // Null and one log line for an unknown animation.
    TrackEntry* SetAnimation(int track, std::string_view animation, bool loop);
    // Queues after the track's last entry, `delay` seconds after that one starts; a delay of 0 or
    // less counts from the end of its first cycle (so 0 follows it straight on).
    TrackEntry* AddAnimation(int track, std::string_view animation, bool loop, float delay);
    void ClearTrack(int track);
    void ClearTracks();
    const TrackEntry* GetCurrent(int track) const;

    // False and one log line for a skin the data does not have.
    bool SetSkin(std::string_view name);
    const std::string& skinName() const { return skin_; }

    // Completion runs at the end of every cycle of a looping animation and once at the end of
    // one that does not loop (which then holds until replaced).
    std::function<void(const TrackEntry&)> onStart;
    std::function<void(const TrackEntry&)> onComplete;
    std::function<void(const TrackEntry&)> onEnd;
    std::function<void(const TrackEntry&, const SkeletonEvent&)> onEvent;

    void Awake() override;
    void Update() override;

private:
    struct Track {
        std::unique_ptr<TrackEntry> current;
        std::deque<std::unique_ptr<TrackEntry>> queue;
        bool fresh = false;    // the next update's window opens at the entry's start
        bool waiting = false;  // current still counts its delay down
    };
    std::unique_ptr<TrackEntry> MakeEntry(int track, std::string_view animation, bool loop);
    void Begin(Track& t, std::unique_ptr<TrackEntry> entry);
    void Finish(Track& t);
    void AdvanceTrack(int index, float dt);
    void Redraw();
    void Report(std::string key, const std::string& line);

    std::shared_ptr<const SkeletonData> data_;
    std::map<int, Track> tracks_;
    std::string skin_;
    Ref<SpriteRenderer> renderer_;
    std::set<std::string> reported_;
};

}  // namespace Engine
