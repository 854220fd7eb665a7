#pragma once

#include "engine/core/Behaviour.h"

// A marker that layouts and code find by type; it does nothing itself.
class NormalDot : public Engine::Behaviour {};
