/*
 * Carries a named message from an object up its parent chain and counts the receivers that accept
 * it. At each level it first collects the receivers, then calls them through World's RunHook. A
 * receiver returning true does not stop the climb.
 */
#include "engine/core/SendMessage.h"

#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/World.h"

namespace Engine {

int SendMessageUpwards(GameObject* from, std::string_view name, const std::any& value,
                       SendMessageOptions options) {
    int handled = 0;
    for (Transform* t = from ? from->transform() : nullptr; t; t = t->parent()) {
        // A receiver may add or remove components while it runs.
        std::vector<Ref<Component>> receivers;
        for (const auto& c : t->gameObject()->Components())
            if (dynamic_cast<IMessageReceiver*>(c.get())) receivers.emplace_back(c.get());
        for (const Ref<Component>& ref : receivers) {
            Component* c = ref.Get();
            if (!c || c->IsMarkedForDestroy()) continue;
            // Receivers that are not Behaviours have no enabled state to test, so they get the
            // message even on an inactive object.
            if (auto* b = dynamic_cast<Behaviour*>(c); b && !b->isActiveAndEnabled()) continue;
            auto* receiver = dynamic_cast<IMessageReceiver*>(c);
            World::Get().RunHook(c, "SendMessageUpwards", [&] {
                if (receiver->ReceiveMessage(name, value)) ++handled;
            });
        }
    }
    // A null `from` also ends here with zero handled, so it logs the error under RequireReceiver.
    if (handled == 0 && options == SendMessageOptions::RequireReceiver)
        Debug::LogError(Format("SendMessageUpwards {0} has no receiver", std::string(name)));
    return handled;
}

}  // namespace Engine
