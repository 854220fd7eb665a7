#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Transform.h"

namespace Pindle {

// Subscribes before its first frame and unsubscribes when destroyed.
class MessengerBehaviour : public Engine::Behaviour {
public:
    Engine::Transform* tranfSelf = nullptr;

    virtual void AddListener() = 0;
    virtual void RemoveListener() = 0;

    void Start() override { AddListener(); }
    void OnDestroy() override { RemoveListener(); }
    void Awake() override { tranfSelf = transform(); }
};

}  // namespace Pindle
