#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace Engine {
class Image;
}

// A small widget showing the profile's avatar in use inside the frame in use.
class Avatar : public Engine::Behaviour {
public:
    Engine::Ref<Engine::Image> avatarImage;
    Engine::Ref<Engine::Image> avatarFrame;

    void Start() override { UpdateAvatar(); }
    void LoadData() { UpdateAvatar(); }
    void UpdateAvatar();
};
