#pragma once

#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace Engine {
class Image;
}
class ItemImageSO;

// An item's picture, as the shop flies it to the back button.
class ItemCard : public Engine::Behaviour {
public:
    Engine::Ref<Engine::Image> icon;
    std::shared_ptr<const ItemImageSO> itemImageSO;
    void LoadData(int itemId);
};
