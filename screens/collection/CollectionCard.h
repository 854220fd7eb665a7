#pragma once

#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace Engine {
class Image;
class Sprite;
class Transform;
}  // namespace Engine

namespace Ostrel::UI {

// One card of the collection book: the picture of a special level, black until its level's card
// is stored as collected, white from then on.
class CollectionCard : public Engine::Behaviour {
public:
    // The 1-based position in the classic list that earns this card: the key of its stored flag.
    int levelCollected = 0;
    Engine::Ref<Engine::Image> image;
    Engine::Ref<Engine::Transform> thisTransform;

    // The colour for the stored flag.
    void InitCard();
    void SetCard(int level, std::shared_ptr<Engine::Sprite> sprite);
    void SetScale(float value);
    // Shown as collected.
    void OpenCard();
};

}  // namespace Ostrel::UI
