/*
 * Decides whether the catcher takes a pointer or leaves it to what lies beneath. The hit test
 * casts again at the same point and searches the front graphic's object and its ancestors for an
 * enabled drag handler.
 */
#include "template/devtools/PointerTrigger.h"

#include "engine/core/GameObject.h"
#include "engine/ui/EventSystem.h"

namespace {

// Set while the catcher looks beneath itself, so it is not among what it finds.
bool g_lookingBeneath = false;

bool FollowsMoves(Engine::GameObject* hit) {
    for (Engine::Transform* t = hit ? hit->transform() : nullptr; t; t = t->parent())
        for (const auto& c : t->gameObject()->Components()) {
            auto* b = dynamic_cast<Engine::Behaviour*>(c.get());
            // A PointerTrigger counts too, even with no pointerMove bound, since the class itself
            // is a drag handler.
            if (b && b->enabled() && !c->IsMarkedForDestroy() && dynamic_cast<Engine::IDragHandler*>(c.get()))
                return true;
        }
    return false;
}

}  // namespace

bool PassThroughCatcher::HitTest(Engine::Vector2 screen) const {
    if (g_lookingBeneath || !Engine::Image::HitTest(screen)) return false;
    g_lookingBeneath = true;
    std::vector<Engine::Graphic*> beneath = Engine::EventSystem::RaycastAll(screen);
    g_lookingBeneath = false;
    return beneath.empty() || !FollowsMoves(beneath.front()->gameObject());
}
