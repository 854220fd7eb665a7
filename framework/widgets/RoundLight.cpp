/*
 * Update multiplies in a turn scaled by frame time: 0.02 s gives -1 degree.
 */
#include "framework/widgets/RoundLight.h"

#include "engine/core/Transform.h"
#include "engine/time/Time.h"

void RoundLight::Update() {
    Engine::Transform* t = transform();
    t->SetLocalRotation(t->localRotation() *
                        Engine::Quaternion::Euler(0, 0, -50.0f * Engine::Time::DeltaTime()));
}
