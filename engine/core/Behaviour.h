#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "engine/core/Component.h"

namespace Engine {

class Routine;
struct RoutineHandle {
    int id = 0;
    explicit operator bool() const { return id != 0; }
    bool operator==(const RoutineHandle&) const = default;
};

// A component with the per-frame hooks, an enabled switch, delayed calls by name and routines.
class Behaviour : public Component {
public:
    ~Behaviour() override;

    bool enabled() const { return enabled_; }
    void SetEnabled(bool value);
    bool isActiveAndEnabled() const;

    virtual void OnEnable() {}
    virtual void Start() {}
    // A behaviour that keeps one of these three as it is here is not called for it again.
    virtual void Update() { Quiet(kQuietUpdate); }
    virtual void LateUpdate() { Quiet(kQuietLateUpdate); }
    virtual void FixedUpdate() { Quiet(kQuietFixedUpdate); }
    virtual void OnDisable() {}
    virtual void OnApplicationPause(bool paused) {}
    virtual void OnApplicationFocus(bool focused) {}

    // Delayed calls in game time. They keep running while the behaviour is disabled or its object
    // inactive, and end when it is destroyed. Names need not be unique.
    void Invoke(std::string name, float delay, std::function<void()> action);
    void InvokeRepeating(std::string name, float delay, float rate, std::function<void()> action);
    void CancelInvoke();
    void CancelInvoke(std::string_view name);
    bool IsInvoking() const;
    bool IsInvoking(std::string_view name) const;

    // Routines run until their first wait at once, then on the frame loop; they stop when the
    // object is deactivated or destroyed.
    RoutineHandle StartCoroutine(Routine routine);
    void StopCoroutine(RoutineHandle handle);
    void StopAllCoroutines();

    bool HasStarted() const { return started_; }

private:
    friend class World;
    static constexpr uint8_t kQuietUpdate = 1, kQuietLateUpdate = 2, kQuietFixedUpdate = 4;
    void Quiet(uint8_t hook);
    bool enabled_ = true;
    bool started_ = false;
    bool startQueued_ = false;
    size_t worldSlot_ = 0;
};

}  // namespace Engine
