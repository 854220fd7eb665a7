/*
 * Gives each object an id from an atomic counter and a shared alive flag, and forwards destroy
 * requests to World.
 */
#include "engine/core/Object.h"

#include "engine/core/World.h"

namespace Engine {
namespace {
std::atomic<int> g_nextInstanceId{1};
}

Object::Object()
    : instanceId_(g_nextInstanceId.fetch_add(1)), alive_(std::make_shared<std::atomic<bool>>(true)) {}

Object::~Object() {
    // Refs share the flag and may outlive the object, so it is cleared here even if no teardown
    // did so earlier.
    MarkDead();
}

void Object::Destroy(Object* obj, float delay) {
    World::Get().Destroy(obj, delay);
}
void Object::DestroyImmediate(Object* obj) {
    World::Get().DestroyImmediate(obj);
}
void Object::DontDestroyOnLoad(Object* obj) {
    World::Get().DontDestroyOnLoad(obj);
}

}  // namespace Engine
