#pragma once

#include <exception>
#include <string_view>

#include "engine/base/Log.h"

namespace Sdk {

// Runs a callback of a stand-in; an exception escaping it is logged with where it came from and
// goes no further, on whichever thread the callback runs.
template <typename F>
void Guarded(std::string_view service, std::string_view what, F&& f) {
    try {
        f();
    } catch (const std::exception& e) {
        Engine::Debug::LogError(Engine::Format("{0}: exception in {1}: {2}", service, what, e.what()));
    } catch (...) {
        Engine::Debug::LogError(Engine::Format("{0}: exception in {1}", service, what));
    }
}

}  // namespace Sdk
