#pragma once

namespace Engine {
class GameObject;
}

class ObjectTreeExtensions {
public:
    // Destroys every child's object at the end of the frame (the list of children is taken first).
    static void DestroyChildren(Engine::GameObject* obj);
    static void DestroyChildrenImmediate(Engine::GameObject* obj);
};
