/*
 * Plays named, timed animations on numbered tracks and shows the result as one sprite.
 * SetAnimation and AddAnimation build entries through MakeEntry; Begin and Finish put them on a
 * track and take them off, running the start and end callbacks. Update scales the frame time and
 * hands it to AdvanceTrack track by track, which fires events and completions and moves on to the
 * queued entry. Callbacks run in the middle of this work and may change tracks, so code after them
 * must look at the state again.
 */
#include "engine/anim/SkeletonAnimation.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/core/GameObject.h"
#include "engine/time/Time.h"

namespace Engine {

void SkeletonAnimation::Report(std::string key, const std::string& line) {
    if (reported_.insert(std::move(key)).second) Debug::LogWarning(line);
}

void SkeletonAnimation::Awake() {
    renderer_ = GetComponent<SpriteRenderer>();
    if (!renderer_) renderer_ = gameObject()->AddComponent<SpriteRenderer>();
    Redraw();
}

void SkeletonAnimation::SetSkeletonData(std::shared_ptr<const SkeletonData> data) {
    data_ = std::move(data);
    // Entries are dropped without onEnd, and pointers to them die here.
    tracks_.clear();
    skin_.clear();
    if (data_)
        skin_ = !data_->defaultSkin.empty() ? data_->defaultSkin
                : data_->skins.empty()      ? ""
                                            : data_->skins[0].name;
    Redraw();
}

std::unique_ptr<TrackEntry> SkeletonAnimation::MakeEntry(int track, std::string_view animation, bool loop) {
    const SkeletonAnimationData* anim = data_ ? data_->FindAnimation(animation) : nullptr;
    if (!anim) {
        Report("anim:" + std::string(animation),
               Format("Skeleton: '{0}' has no animation '{1}'", GetName(), animation));
        return nullptr;
    }
    auto e = std::make_unique<TrackEntry>();
    e->track = track;
    e->animation = anim->name;
    e->duration = anim->duration;
    e->loop = loop;
    return e;
}

void SkeletonAnimation::Begin(Track& t, std::unique_ptr<TrackEntry> entry) {
    t.current = std::move(entry);
    t.fresh = true;
    t.waiting = false;
    TrackEntry* e = t.current.get();
    Redraw();
    if (onStart) onStart(*e);
}

void SkeletonAnimation::Finish(Track& t) {
    // The entry leaves the track before onEnd runs, so the callback sees an empty slot, while
    // `old` keeps the entry alive until the callback returns.
    auto old = std::move(t.current);
    t.waiting = false;
    if (old && onEnd) onEnd(*old);
}

TrackEntry* SkeletonAnimation::SetAnimation(int track, std::string_view animation, bool loop) {
    auto entry = MakeEntry(track, animation, loop);
    if (!entry) return nullptr;
    Track& t = tracks_[track];
    t.queue.clear();
    Finish(t);
    Begin(t, std::move(entry));
    return t.current.get();
}

TrackEntry* SkeletonAnimation::AddAnimation(int track, std::string_view animation, bool loop, float delay) {
    auto entry = MakeEntry(track, animation, loop);
    if (!entry) return nullptr;
    Track& t = tracks_[track];
    const TrackEntry* last = t.queue.empty() ? t.current.get() : t.queue.back().get();
    if (!last) {
        if (delay <= 0) {
            Begin(t, std::move(entry));
            return t.current.get();
        }
        entry->delay = delay;
        t.current = std::move(entry);
        t.waiting = true;
        return t.current.get();
    }
    // With a previous duration of 2, a delay of 0.7 stays 0.7, 0 becomes 2, -0.5 becomes 1.5 and
    // -3 stops at 0.
    entry->delay = delay > 0 ? delay : std::max(0.0f, last->duration + delay);
    t.queue.push_back(std::move(entry));
    return t.queue.back().get();
}

void SkeletonAnimation::ClearTrack(int track) {
    auto it = tracks_.find(track);
    if (it == tracks_.end()) return;
    // The Track itself stays in the map, so a reference to it that a running AdvanceTrack holds
    // remains valid.
    it->second.queue.clear();
    Finish(it->second);
    Redraw();
}

void SkeletonAnimation::ClearTracks() {
    std::vector<int> ids;
    for (auto& [id, t] : tracks_) ids.push_back(id);
    for (int id : ids) ClearTrack(id);
}

const TrackEntry* SkeletonAnimation::GetCurrent(int track) const {
    auto it = tracks_.find(track);
    return it == tracks_.end() ? nullptr : it->second.current.get();
}

bool SkeletonAnimation::SetSkin(std::string_view name) {
    if (!data_ || !data_->FindSkin(name)) {
        Report("skin:" + std::string(name), Format("Skeleton: '{0}' has no skin '{1}'", GetName(), name));
        return false;
    }
    skin_ = std::string(name);
    Redraw();
    return true;
}

void SkeletonAnimation::Redraw() {
    if (!renderer_ || !data_) return;
    const SkeletonSkin* skin = data_->FindSkin(skin_);
    if (!skin) return;
    auto it = tracks_.find(0);
    bool showing = it != tracks_.end() && it->second.current && !it->second.waiting;
    renderer_->sprite =
        skin->SpriteFor(showing ? std::string_view(it->second.current->animation) : std::string_view());
}

void SkeletonAnimation::Update() {
    if (!data_) return;
    float dt = Time::DeltaTime() * timeScale;
    // The ids are copied because callbacks can add tracks; a track added now is first advanced in
    // the next Update.
    std::vector<int> ids;
    for (auto& [id, t] : tracks_) ids.push_back(id);
    for (int id : ids) {
        AdvanceTrack(id, dt);
        if (!IsAlive()) return;
    }
}

// Events and completions of the step run in time order; every callback may replace the entry or
// destroy the object, so each is followed by a check that the entry still plays.
void SkeletonAnimation::AdvanceTrack(int index, float dt) {
    auto it = tracks_.find(index);
    if (it == tracks_.end() || !it->second.current) return;
    Track& t = it->second;
    TrackEntry* e = t.current.get();
    auto token = Token();
    auto data = data_;
    // The order matters: the first test guards access to this object, and a changed data_ means
    // tracks_ was cleared, so t may be read only after both pass.
    auto same = [&] { return token->load() && data_ == data && t.current.get() == e; };
    if (t.waiting) {
        e->delay -= dt;
        if (e->delay > 0) return;
        // The time left over after the wait is played at once: a delay of 0.05 and a step of 0.2
        // leave 0.15.
        dt = -e->delay;
        e->delay = 0;
        t.waiting = false;
        t.fresh = true;
        Redraw();
        if (onStart) onStart(*e);
        if (!same()) return;
    }
    float prev = e->trackTime;
    bool inclusive = t.fresh;
    t.fresh = false;
    e->trackTime += dt * e->timeScale;
    float now = e->trackTime;
    // The first window includes its start, so an event at time 0 fires; later windows exclude it,
    // so nothing on the border fires twice.
    auto in = [&](double x) { return (inclusive ? x >= prev : x > prev) && x <= now; };
    const SkeletonAnimationData* anim = data->FindAnimation(e->animation);
    float d = e->duration;
    if (anim && now >= prev) {
        bool loops = e->loop && d > 0;
        // Starts one cycle early, since in() rejects whatever lies outside the window. With d = 2,
        // prev = 3.9 and now = 4.1, k runs from 0 to 2 and cycle 1 completes at 4.
        long first = loops ? std::max(0L, static_cast<long>(prev / d) - 1) : 0;
        long last = loops ? std::min(static_cast<long>(now / d), first + 1000) : 0;
        for (long k = first; k <= last; ++k) {
            double base = static_cast<double>(k) * d;
            for (const auto& ev : anim->events) {
                if (ev.time > d || !in(base + ev.time)) continue;
                if (onEvent) onEvent(*e, ev);
                if (!same()) return;
            }
            if (in(base + d) && (loops || k == 0)) {
                if (onComplete) onComplete(*e);
                if (!same()) return;
            }
        }
    }
    if (!t.queue.empty() && e->trackTime >= t.queue.front()->delay) {
        float overflow = e->trackTime - t.queue.front()->delay;
        auto next = std::move(t.queue.front());
        t.queue.pop_front();
        float scale = next->timeScale;
        Finish(t);
        // An entry that onEnd put on the track wins, and the one taken from the queue is dropped.
        if (!token->load() || data_ != data || t.current) return;
        Begin(t, std::move(next));
        if (!token->load() || data_ != data) return;
        // Dividing by the scale cancels the multiplication in the next call: an overflow of 0.3 at
        // scale 2 passes 0.15 and gives a trackTime of 0.3.
        if (overflow > 0 && scale > 0) AdvanceTrack(index, overflow / scale);
    }
}

}  // namespace Engine
