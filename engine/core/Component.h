#pragma once

#include <string>

#include "engine/core/Object.h"

namespace Engine {

class GameObject;
class Transform;

// A part of a scene object. Awake runs when the component is created on an active object (after
// the builder that made it, inside Instantiate and scene loads), else at the object's first
// activation; OnDestroy runs when it is torn down, if Awake ran.
class Component : public Object {
public:
    ~Component() override;

    GameObject* gameObject() const { return gameObject_; }
    Transform* transform() const;
    std::string GetName() const override;

    template <typename T>
    T* GetComponent() const;

    virtual void Awake() {}
    virtual void OnDestroy() {}

    bool HasAwoken() const { return awoken_; }

protected:
    Component() = default;

private:
    friend class GameObject;
    friend class World;
    GameObject* gameObject_ = nullptr;
    bool awoken_ = false;
};

}  // namespace Engine
