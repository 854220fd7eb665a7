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

// The chosen background behind classic and challenge play.
class BackgroundBox : public Vantix::Features::FeatureBox<BackgroundBox> {
public:
    Engine::Ref<Engine::Image> background;
    std::shared_ptr<const Data::ItemShopData> shopData;

    void OnOpen() override;
    // Shows the stored background and has the mode's controller put up its effects.
    void Setup(bool normalMode);
    void ResetBackground();
    void ResetChallengeBackground();

    // The stored background index, and the sprite shown for it.
    int ShowStoredBackground();
};

}  // namespace Ostrel::Box
