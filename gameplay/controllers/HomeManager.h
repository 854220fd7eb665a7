#pragma once

#include "engine/core/Behaviour.h"

namespace Ostrel::Manager {

// Carried by the classic scene; holds nothing and does nothing.
class HomeManager : public Engine::Behaviour {};

}  // namespace Ostrel::Manager
