#pragma once

#include <memory>

#include "gameplay/interfaces/ITutorialScreens.h"

namespace Ostrel::Data {
class ItemShopData;
}

namespace Ostrel::Box {

// The tutorial scene's screens as its controller reaches them, through the screen registry.
class TutorialScreens final : public Core::ITutorialScreens {
public:
    // Registers the templates of the tutorial scene's screens (the HUD, the background, the
    // input blocker and the loading screen) and makes this the controller's way to them.
    static void Register(std::shared_ptr<const Data::ItemShopData> shop);

    void OpenBlock(Engine::Ref<Engine::Camera> camera) override;
    void CloseBlock() override;
    void OpenTutorial(Engine::Ref<Engine::Camera> camera) override;
    void OpenBackground(Engine::Ref<Engine::Camera> camera) override;
    void ResetDrawField() override;
    void WinGame() override;
};

}  // namespace Ostrel::Box
