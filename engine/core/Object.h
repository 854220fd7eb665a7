#pragma once

#include <atomic>
#include <memory>
#include <string>

namespace Engine {

// Base of everything that lives in a scene. Instance ids rise from 1 and are never reused.
class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    int GetInstanceID() const { return instanceId_; }

    // False once the object has been torn down (its destroy hooks ran); Refs read null from then on.
    bool IsAlive() const { return alive_->load(std::memory_order_acquire); }
    // True from the moment Destroy was asked for until the object is gone.
    bool IsMarkedForDestroy() const { return markedForDestroy_; }

    using AliveToken = std::shared_ptr<std::atomic<bool>>;
    const AliveToken& Token() const { return alive_; }

    virtual std::string GetName() const = 0;

    // Deferred: takes effect at the end of the frame (or after `delay` seconds of game time).
    static void Destroy(Object* obj, float delay = 0.0f);
    static void DestroyImmediate(Object* obj);
    // Moves the object's root to the scene that survives scene loads.
    static void DontDestroyOnLoad(Object* obj);

protected:
    friend class World;
    void MarkDead() { alive_->store(false, std::memory_order_release); }
    bool markedForDestroy_ = false;

private:
    int instanceId_;
    AliveToken alive_;
};

}  // namespace Engine
