#pragma once

#include <memory>

#include "gameplay/IPlayScreens.h"

namespace Ostrel::Data {
class ItemShopData;
}

namespace Ostrel::Box {

// The play screens as the play controllers reach them, through the screen registry.
class PlayScreens final : public Core::IPlayScreens {
public:
    // Registers the play screens' templates and makes this the controllers' way to them.
    static void Register(std::shared_ptr<const Data::ItemShopData> shop);

    void OpenBackground(Engine::Ref<Engine::Camera> camera, bool normalMode) override;
    void ResetBackground() override;
    void OpenSpecialBook() override;
    void OpenCard(int position) override;
    void OpenBlock(Engine::Ref<Engine::Camera> camera) override;
    void CloseBlock() override;
    void OpenGameplay(Engine::Ref<Engine::Camera> camera) override;
    void CloseGameplay() override;
    void OpenHome(Engine::Ref<Engine::Camera> camera) override;
    void SetupGameplay(int level) override;
    void ResetDrawField() override;
    void SetInteractable(bool interactable) override;
    void SetBoosterEffect(bool active) override;
    void LoseGame() override;
    void WinGame() override;
};

}  // namespace Ostrel::Box
