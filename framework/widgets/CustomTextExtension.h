#pragma once

#include "engine/core/Behaviour.h"

// Localises the plain label on its own object, as CustomText does for itself.
class CustomTextExtension : public Engine::Behaviour {
public:
    void Start() override;
    void UpdateLocalize();
};
