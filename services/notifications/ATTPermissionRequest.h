#pragma once

#include "engine/core/Behaviour.h"
#include "sdk/adkit/AdKit.h"

// The tracking-permission request of the other platform's build. Its creation and first-frame
// hooks are empty, and nothing subscribes its state handler.
class ATTPermissionRequest : public Engine::Behaviour {
public:
    void Awake() override {}
    void Start() override {}
    void OnAppStateChanged(Sdk::AdKit::AppState state);
};
