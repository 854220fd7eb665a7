/*
 * Shows the player's gold and leads back to the lobby. The amount is read from the user record
 * whenever the bar is enabled, so a change made while the bar is on shows only after LoadData or
 * EffectUpdatingNumGold is called. The back button's listener is added once in Awake and reaches
 * the bar through a Ref.
 */
#include "template/lobby/TopBar.h"

#include <exception>

#include "engine/anim/Animator.h"
#include "engine/base/Log.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "framework/audio/AudioManager.h"
#include "framework/buttons/SimpleButton.h"
#include "framework/popups/UIManager.h"
#include "framework/utils/StringUtility.h"
#include "framework/widgets/UpdatingLabel.h"
#include "services/ads/AdManager.h"
#include "template/records/config/GameConst.h"
#include "template/records/stored/UserDataMgr.h"

void TopBar::Awake() {
    if (auto* button = backButton.Get()) {
        Engine::Ref<TopBar> self = this;
        button->onClick.AddPersistentListener([self] {
            if (TopBar* bar = self.Get()) bar->OnBackToLobbyScene();
        });
    }
}

void TopBar::OnEnable() {
    LoadData();
}

void TopBar::LoadData() {
    if (Engine::Label* label = goldText.Get())
        label->SetText(StringUtility::StandardNumber(UserDataMgr::Instance()->GetUserData().Gold));
}

void TopBar::OnBackToLobbyScene() {
    AudioManager::OnClickSound();
    UIManager::Instance()->LoadScene(GameConst::Scene::LOBBY, nullptr, false);
    Tavoro::AdManager::Instance()->HideBanner();
}

Engine::GameObject* TopBar::GetBackButtonObject() const {
    auto* button = backButton.Get();
    return button ? button->gameObject() : nullptr;
}

// Counts the label to the target over the given seconds, using the UpdatingLabel on the label's
// own object. Without that component the target appears at once. Only the display changes; the
// stored gold is not written.
void TopBar::EffectUpdatingNumGold(std::int64_t target, float seconds) {
    Engine::Label* label = goldText.Get();
    UpdatingLabel* counter = label ? label->gameObject()->GetComponent<UpdatingLabel>() : nullptr;
    if (!counter) {
        if (label) label->SetText(StringUtility::StandardNumber(target));
        return;
    }
    try {
        counter->StartRunning(target, seconds);
    } catch (const std::exception& e) {
        // A label text the counter cannot read: show the target at once.
        Engine::Debug::LogWarning(std::string("TopBar: the gold label cannot count: ") + e.what());
        // The label cannot be null here, because a counter is found only through it.
        label->SetText(StringUtility::StandardNumber(target));
    }
}

void TopBar::HighlightButtonBack() {
    if (Engine::Animator* a = backButtonAnimator.Get()) a->Play(HIGHLIGHT_STATE);
}
