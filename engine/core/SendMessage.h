#pragma once

#include <any>
#include <string_view>

namespace Engine {

class GameObject;

enum class SendMessageOptions { RequireReceiver, DontRequireReceiver };

// A component that takes messages sent by name. Returns true when it handled `name`.
struct IMessageReceiver {
    virtual ~IMessageReceiver() = default;
    virtual bool ReceiveMessage(std::string_view name, const std::any& value) = 0;
};

// Offers the message to every enabled receiver on `from` and then on each of its parents, in
// order. With RequireReceiver, a message nobody handled is one error line; otherwise it is dropped.
// Returns how many receivers handled it.
int SendMessageUpwards(GameObject* from, std::string_view name, const std::any& value = {},
                       SendMessageOptions options = SendMessageOptions::RequireReceiver);

}  // namespace Engine
