/*
 * Makes the scene's object the popup canvas each time the scene is enabled, replaces label keys
 * with localized text, and hands out the routine that asks for the ad banner.
 */
#include "template/scenes/BaseScene.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Label.h"
#include "framework/popups/UIManager.h"
#include "services/ads/AdManager.h"
#include "template/records/config/LocalizeMgr.h"

namespace {

Engine::Routine AskForBanner() {
    Tavoro::AdManager::Instance()->ShowBanner();
    co_await Engine::NextFrame{};
}

}  // namespace

void BaseScene::OnEnable() {
    UIManager::Instance()->SetCanvas(gameObject());
}

void BaseScene::UpdateLocalize() {
    // The rfind from position 0 matches only at the start of the text, so a label that already
    // shows its translation is passed over on a later call.
    for (Engine::Label* label : gameObject()->GetComponentsInChildren<Engine::Label>(false))
        if (label->text().rfind("Text_", 0) == 0)
            label->SetText(LocalizeMgr::Instance()->GetString(label->text()));
}

Engine::Routine BaseScene::ShowBanner() {
    return AskForBanner();
}
