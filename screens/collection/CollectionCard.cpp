/*
 * Colours and scales one card of the book. InitCard derives the colour from the stored flag, while
 * OpenCard shows the card as collected directly.
 */
#include "screens/collection/CollectionCard.h"

#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "gameplay/data/DataManager.h"

namespace Ostrel::UI {

void CollectionCard::InitCard() {
    if (Engine::Image* picture = image.Get())
        picture->color = Manager::DataManager::Get_CollectionCard(levelCollected) ? Engine::Color(1, 1, 1, 1)
                                                                                  : Engine::Color(0, 0, 0, 1);
}

void CollectionCard::SetCard(int level, std::shared_ptr<Engine::Sprite> sprite) {
    levelCollected = level;
    if (Engine::Image* picture = image.Get()) picture->sprite = std::move(sprite);
}

void CollectionCard::SetScale(float value) {
    if (Engine::Transform* t = thisTransform.Get()) t->SetLocalScale(Engine::Vector3(value, value, value));
}

void CollectionCard::OpenCard() {
    // Only the picture changes here, not the stored flag: an InitCard while the flag is still
    // unset turns it black again.
    if (Engine::Image* picture = image.Get()) picture->color = Engine::Color(1, 1, 1, 1);
}

}  // namespace Ostrel::UI
