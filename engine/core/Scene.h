#pragma once

#include <string>
#include <vector>

namespace Engine {

class GameObject;
class Transform;

// A loaded scene: it owns its root objects, and unloading it destroys them.
class Scene {
public:
    std::string name;
    int buildIndex = -1;
    int handle = 0;
    bool isLoaded = false;
    bool isPersistent = false;  // the scene of objects kept across scene loads

    std::vector<GameObject*> GetRootGameObjects() const;
    int rootCount() const { return static_cast<int>(roots.size()); }

private:
    friend class World;
    friend class Transform;
    std::vector<Transform*> roots;
};

}  // namespace Engine
