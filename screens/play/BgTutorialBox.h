/*
 * Declares a box whose OnOpen needs both the image and the shared, read-only shop data; forward
 * declarations are enough for holding them here.
 */
#pragma once

#include <memory>

#include "engine/core/Ref.h"
#include "framework/boxes/FeatureBox.h"

namespace Engine {
class Image;
}

namespace Ostrel::Data {
class ItemShopData;
}

namespace Ostrel::Box {

// The background of the tutorial scene.
class BgTutorialBox : public Vantix::Features::FeatureBox<BgTutorialBox> {
public:
    Engine::Ref<Engine::Image> background;
    std::shared_ptr<const Data::ItemShopData> shopData;

    void OnOpen() override;
};

}  // namespace Ostrel::Box
