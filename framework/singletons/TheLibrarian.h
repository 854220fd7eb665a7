#pragma once

#include <functional>
#include <string_view>

#include "engine/core/Object.h"

namespace Vantix::GlobalHandle {

// Main tag -> actions named by sub-tags ("Money" / "HomeBox": the home screen's coin refresh).
// Executing a main tag runs its actions in registration order. An action registered with an owner
// ends with that owner, unless a newer registration under the same tags replaced it.
class TheLibrarian {
public:
    static void Register(std::string_view mainTag, std::string_view extraTag,
                         std::function<void()> updateAction, const Engine::Object* owner = nullptr);
    static void UnRegister(std::string_view mainTag);
    static void UnRegister(std::string_view mainTag, std::string_view extraTag);
    static void Execute(std::string_view mainTag);
    static void ExecuteAll();
    static void ClearAll();
};

}  // namespace Vantix::GlobalHandle
