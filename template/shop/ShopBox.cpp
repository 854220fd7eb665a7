/*
 * Shows the free box card and gives the box's gold once a rewarded ad is completed. A tap runs
 * OpenBox; the ad's callback has ShopMgr start the next wait, credits the gold and asks the open
 * shop scene to fly the coins. The manager's timer comes back through that scene to
 * UpdateTimeLabel. The active flag of the time label doubles as the card's state: active while
 * waiting, inactive while the box can be claimed.
 */
#include "template/shop/ShopBox.h"

#include <cmath>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Label.h"
#include "framework/audio/AudioManager.h"
#include "framework/buttons/SimpleButton.h"
#include "framework/data/Timer.h"
#include "framework/utils/StringUtility.h"
#include "services/ads/AdManager.h"
#include "template/records/config/LocalizeMgr.h"
#include "template/records/stored/UserDataMgr.h"
#include "template/shop/ShopMgr.h"
#include "template/shop/ShopScene.h"

namespace TemplateShop {

void ShopBox::Awake() {
    if (auto* button = openButton.Get()) {
        // The listener holds a Ref and tests it on each click, so a click that finds no card does
        // nothing.
        Engine::Ref<ShopBox> self = this;
        button->onClick.AddPersistentListener([self] {
            if (ShopBox* box = self.Get()) box->OpenBox();
        });
    }
}

void ShopBox::Start() {
    UpdateLocalize();
    if (Engine::GameObject* info = infoPanel.Get()) info->SetActive(false);
}

void ShopBox::UpdateLocalize() {
    // Passing true takes in inactive labels too, unlike BaseScene's search, so text in a hidden
    // part of the card is localized as well.
    for (Engine::Label* label : gameObject()->GetComponentsInChildren<Engine::Label>(true))
        if (label->text().rfind("Text_", 0) == 0)
            label->SetText(LocalizeMgr::Instance()->GetString(label->text()));
}

void ShopBox::OpenBox() {
    AudioManager::OnClickSound();
    Engine::Ref<ShopBox> self = this;
    Tavoro::AdManager::Instance()->ShowRewardedInterstitialAd("OpenBox", [self](bool completed) {
        // An ad that was not completed leaves the box and its schedule untouched.
        if (!completed) return;
        ShopMgr* mgr = ShopMgr::Instance();
        mgr->OnReceiveFreeBox();
        if (!UserDataMgr::Instance()->AddGold(FREE_BOX_GOLD)) return;
        UserDataMgr::Instance()->SaveUserData();
        // The scene is looked up when the ad ends, not when it starts. With the scene or this card
        // gone the gold stays credited and only the coins are left out; 50 gold flies as 5 coins.
        ShopScene* scene = mgr->GetShopScene();
        if (scene && self)
            scene->EffectFlyGold(self->transform(), ShopMgr::GetAmountFlyingGoldItem(FREE_BOX_GOLD));
    });
}

void ShopBox::ShowInfo() {
    Engine::GameObject* info = infoPanel.Get();
    if (!info) return;
    info->SetActive(true);
    Engine::Ref<Engine::GameObject> panel = info;
    Invoke("HideInfo", INFO_TIME, [panel] {
        if (Engine::GameObject* p = panel.Get()) p->SetActive(false);
    });
}

void ShopBox::UpdateTimeLabel() {
    Timer* timer = ShopMgr::Instance()->FreeBoxTimer();
    // The cast drops any fraction, so less than one whole second left counts as 0. A missing timer
    // also gives 0.
    const int s = timer ? static_cast<int>(timer->SecondsLeft()) : 0;
    Engine::Label* label = prepareTimeText.Get();
    // The card is switched only when the label's state disagrees with the time, so the animator
    // and button are not set again on every tick.
    const bool shown = label && label->gameObject()->activeSelf();
    if (s <= 0 && shown) ShowClaimImage();
    if (s > 0 && !shown) HideClaimImage();
    if (label) label->SetText(StringUtility::ConvertIntToTimeStr(s));
}

void ShopBox::ShowClaimImage() {
    if (auto* button = openButton.Get()) button->interactable = true;
    if (Engine::GameObject* ad = adsIcon.Get()) ad->SetActive(true);
    if (Engine::Label* label = prepareTimeText.Get()) label->gameObject()->SetActive(false);
    if (Engine::Animator* a = boxImg.Get()) a->SetEnabled(true);
}

void ShopBox::HideClaimImage() {
    if (auto* button = openButton.Get()) button->interactable = false;
    if (Engine::GameObject* ad = adsIcon.Get()) ad->SetActive(false);
    if (Engine::Label* label = prepareTimeText.Get()) label->gameObject()->SetActive(true);
    if (Engine::Animator* a = boxImg.Get()) {
        a->SetEnabled(false);
        // The animator can be stopped in the middle of a movement, so rotation and scale are put
        // back to their rest values.
        a->transform()->SetLocalRotation(Engine::Quaternion::Identity());
        a->transform()->SetLocalScale(Engine::Vector3::One());
    }
}

void ShopBox::ShowState(bool ready) {
    if (ready) {
        ShowClaimImage();
    } else {
        // The label must be active before the time is read: with 0 seconds left UpdateTimeLabel
        // then finds it shown and turns the card back to claimable.
        HideClaimImage();
        UpdateTimeLabel();
    }
}

}  // namespace TemplateShop
