#pragma once

#include <cstdint>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace Engine {
class Animator;
class GameObject;
class Image;
class Label;
}  // namespace Engine
namespace Vantix::Tools::UI {
class SimpleButton;
}

// The bar over the lobby and the template shop: the player's gold and the way back to the lobby.
class TopBar : public Engine::Behaviour {
public:
    static constexpr const char* HIGHLIGHT_STATE = "HighlightTarget";

    Engine::Ref<Engine::Label> goldText;
    Engine::Ref<Engine::Image> goldImage;
    Engine::Ref<Vantix::Tools::UI::SimpleButton> backButton;
    Engine::Ref<Engine::Animator> backButtonAnimator;

    void Awake() override;
    void OnEnable() override;

    void LoadData();
    void OnBackToLobbyScene();
    Engine::Image* GetGoldImage() const { return goldImage.Get(); }
    Engine::GameObject* GetBackButtonObject() const;
    void EffectUpdatingNumGold(std::int64_t target, float seconds);
    void HighlightButtonBack();
};
