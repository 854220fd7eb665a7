#pragma once

#include <memory>

#include "gameplay/interfaces/IPlayScreens.h"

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
    void ResetChallengeBackground() override;
    void OpenSpecialBook() override;
    void OpenCard(int position) override;
    void OpenBlock(Engine::Ref<Engine::Camera> camera) override;
    void CloseBlock() override;
    void OpenGameplay(Engine::Ref<Engine::Camera> camera) override;
    void CloseGameplay() override;
    void OpenHome(Engine::Ref<Engine::Camera> camera) override;
    void OpenChallenge(Engine::Ref<Engine::Camera> camera) override;
    Core::IPlayHud* Hud(OEnum::GameMode mode) override;
};

}  // namespace Ostrel::Box
