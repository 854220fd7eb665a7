#pragma once

#include "engine/base/Vector3.h"

namespace Ostrel::Core {

// One frame of the pen easing behind the stroke's tip: half-way there, interpolating direction
// and length from the origin apart, so the pen swings towards the tip rather than cutting across.
Engine::Vector3 PenFollowStep(Engine::Vector3 pen, Engine::Vector3 tip);

}  // namespace Ostrel::Core
