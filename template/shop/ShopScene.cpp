/*
 * Runs the open shop screen: its entrance, the flights of coins and item icons, and the link
 * between ShopMgr and the free box card. While enabled the scene is the one ShopMgr reports to,
 * and those reports are passed on to the card. Gold is credited before a flight starts, so the
 * coins are only show and UpdateGold then brings the top bar to the stored amount. Routines and
 * delayed callbacks hold Refs and test them again after each wait, because the objects may be gone
 * by then.
 */
#include "template/shop/ShopScene.h"

#include "engine/base/Log.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/Transform.h"
#include "engine/tween/Anim.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "framework/audio/AudioManager.h"
#include "framework/popups/UIManager.h"
#include "framework/utils/RandomSource.h"
#include "template/lobby/TopBar.h"
#include "template/records/stored/UserDataMgr.h"
#include "template/shop/ItemCard.h"
#include "template/shop/ShopBox.h"
#include "template/shop/ShopItem.h"
#include "template/shop/ShopMgr.h"

void ShopScene::OnEnable() {
    BaseScene::OnEnable();
    ShopMgr* mgr = ShopMgr::Instance();
    // From here on the manager's timer reaches this scene's card, until OnDisable takes the link
    // back.
    mgr->shopScene = this;
    // Coming back, the card must show the box as it stands, not as it was authored.
    if (TemplateShop::ShopBox* card = box.Get()) card->ShowState(mgr->IsNotify() || mgr->boxReady);
}

void ShopScene::OnDisable() {
    // The link is cleared only while it still points here. If another shop scene was enabled
    // before this one is disabled, the manager already holds that scene and must keep it.
    if (ShopMgr::HasInstance() && ShopMgr::Instance()->shopScene.Get() == this)
        ShopMgr::Instance()->shopScene = nullptr;
}

void ShopScene::Start() {
    BaseScene::Start();
    StartCoroutine(ShowBanner());
    // The panels and the top bar must be out of sight before Appear starts, since it grows the
    // panels from zero and fades the bar in.
    if (Engine::Transform* t = goldPanel.Get()) t->SetLocalScale(Engine::Vector3::Zero());
    if (Engine::Transform* t = itemPanel.Get()) t->SetLocalScale(Engine::Vector3::Zero());
    if (TopBar* bar = topBar.Get()) topBarPos = bar->transform()->localPosition();
    if (Engine::CanvasGroup* group = topBarGroup.Get()) group->alpha = 0;
    StartCoroutine(Appear(this));
}

Engine::Routine ShopScene::Appear(Engine::Ref<ShopScene> self) {
    // The Ref is a by-value parameter, so it lives in the routine itself and can be tested after
    // every wait without touching the scene.
    if (!self) co_return;
    if (Engine::Transform* t = self->goldPanel.Get())
        Engine::Anim::Scale(t->gameObject(), Engine::Vector3::One(), APPEAR_TIME)
            .SetEase(Engine::Ease::OutBack);
    // Waiting as long as the animation lasts makes the parts follow one another: gold panel, item
    // panel, then top bar.
    co_await Engine::WaitForSeconds{APPEAR_TIME};
    if (!self) co_return;
    if (Engine::Transform* t = self->itemPanel.Get())
        Engine::Anim::Scale(t->gameObject(), Engine::Vector3::One(), APPEAR_TIME)
            .SetEase(Engine::Ease::OutBack);
    co_await Engine::WaitForSeconds{APPEAR_TIME};
    if (!self) co_return;
    if (Engine::CanvasGroup* group = self->topBarGroup.Get()) {
        // The fade runs on after this routine has ended, so its callback gets a Ref of its own.
        Engine::Ref<Engine::CanvasGroup> g = group;
        Engine::Anim::Value(self.Get(), 0.0f, 1.0f, APPEAR_TIME, [g](float v) {
            if (Engine::CanvasGroup* c = g.Get()) c->alpha = v;
        });
    }
    co_await Engine::NextFrame{};
}

Engine::GameObject* ShopScene::GetItem(int itemId) const {
    auto it = items.find(itemId);
    return it == items.end() ? nullptr : it->second.Get();
}

void ShopScene::AddToListItem(Engine::GameObject* card) {
    ShopItem* item = card ? card->GetComponent<ShopItem>() : nullptr;
    if (!item) return;
    // GetItem also returns null for a listed card whose Ref is empty, so replacing such a card
    // gives no warning.
    if (GetItem(item->itemId))
        Engine::Debug::LogWarning(Engine::Format(
            "ShopScene: two cards for item {0}; the last one ('{1}') is kept", item->itemId, card->name));
    items[item->itemId] = card;
}

Engine::GameObject* ShopScene::Spawn(const Engine::Template* original, Engine::Transform* source) {
    if (!original || !source) return nullptr;
    Engine::GameObject* go = Engine::Instantiate(original, transform());
    go->transform()->SetLocalScale(Engine::Vector3::One());
    // The new object is a child of the scene, so the source's world position is turned into the
    // scene's local space, and z is set to 0 to keep it in the scene's plane.
    Engine::Vector3 at = transform()->InverseTransformPoint(source->position());
    at.z = 0;
    // A random shift of up to 40 units each way spreads the copies, which would otherwise lie
    // exactly on top of each other.
    at.x += static_cast<float>(Vantix::RandomSource::Range(-40, 40));
    at.y += static_cast<float>(Vantix::RandomSource::Range(-40, 40));
    go->transform()->SetLocalPosition(at);
    return go;
}

void ShopScene::EffectFlyGold(Engine::Transform* source, int amount) {
    StartCoroutine(FlyGold(this, source, amount));
}

Engine::Routine ShopScene::FlyGold(Engine::Ref<ShopScene> self, Engine::Ref<Engine::Transform> source,
                                   int amount) {
    if (!self) co_return;
    TopBar* bar = self->topBar.Get();
    Engine::Image* goldIcon = bar ? bar->GetGoldImage() : nullptr;
    // Without a gold icon or a source no coins are made, but the wait and the gold update still
    // follow.
    if (goldIcon && source) {
        const Engine::Vector3 target = goldIcon->transform()->position();
        // Coin i starts i steps late, so 5 coins set off after 0 to 4 times FLY_STEP.
        for (int i = 0; i < amount; ++i)
            if (Engine::GameObject* coin = self->Spawn(self->coinTemplate, source.Get()))
                self->MoveAction(coin, target, FLY_STEP * static_cast<float>(i));
    }
    // A coin needs 0.5 seconds to grow and 0.75 to move, so the gold update begins before the
    // first one lands at 1.25.
    co_await Engine::WaitForSeconds{0.6f};
    if (!self) co_return;
    self->UpdateGold();
}

void ShopScene::MoveAction(Engine::GameObject* object, Engine::Vector3 target, float delay) {
    // At zero scale the coin stays unseen through its delay and then grows in place before it
    // moves.
    object->transform()->SetLocalScale(Engine::Vector3::Zero());
    Engine::Ref<Engine::GameObject> coin = object;
    Engine::Anim::NewSequence(object)
        .AppendDelay(delay)
        .Append(Engine::Anim::Scale(object, Engine::Vector3::One(), 0.5f))
        .Append(Engine::Anim::Move(object, target, 0.75f).SetEase(Engine::Ease::OutBack))
        .SetOnComplete([coin] {
            AudioManager::OnGetCoin();
            if (Engine::GameObject* c = coin.Get()) Engine::Object::Destroy(c);
        });
}

void ShopScene::EffectFlyItem(Engine::Transform* source, int itemId, int amount) {
    TopBar* bar = topBar.Get();
    Engine::GameObject* back = bar ? bar->GetBackButtonObject() : nullptr;
    if (!back) return;
    const Engine::Vector3 target = back->transform()->position();
    for (int i = 0; i < amount; ++i) {
        Engine::GameObject* icon = Spawn(itemIconTemplate, source);
        // Spawn fails only for a missing template or source, which would fail for the next icon
        // too, so the loop ends.
        if (!icon) break;
        if (ItemCard* card = icon->GetComponent<ItemCard>()) card->LoadData(itemId);
        MoveAndScaleAction(icon, target, FLY_STEP * static_cast<float>(i));
    }
    // The last icon starts at (amount - 1) steps and takes 0.5 + 0.75 + 0.25 = 1.5 seconds, so the
    // highlight comes one step after it has vanished.
    HighlightButtonBack(static_cast<float>(amount) * FLY_STEP + 1.5f);
}

void ShopScene::MoveAndScaleAction(Engine::GameObject* object, Engine::Vector3 target, float delay) {
    object->transform()->SetLocalScale(Engine::Vector3::Zero());
    Engine::Ref<Engine::GameObject> icon = object;
    // Unlike a coin, an icon shrinks away after it lands. The sound therefore has its own callback
    // at the landing, as the completion comes 0.25 seconds later.
    Engine::Anim::NewSequence(object)
        .AppendDelay(delay)
        .Append(Engine::Anim::Scale(object, Engine::Vector3::One(), 0.5f))
        .Append(Engine::Anim::Move(object, target, 0.75f).SetEase(Engine::Ease::OutBack))
        .AppendCallback([] { AudioManager::OnGetItem(); })
        .Append(Engine::Anim::Scale(object, Engine::Vector3::Zero(), 0.25f))
        .SetOnComplete([icon] {
            if (Engine::GameObject* i = icon.Get()) Engine::Object::Destroy(i);
        });
}

void ShopScene::HighlightButtonBack(float delay) {
    Engine::Ref<TopBar> bar = topBar;
    Engine::Anim::DelayedCall(this, delay, [bar] {
        if (TopBar* b = bar.Get()) b->HighlightButtonBack();
    });
}

void ShopScene::UpdateGold() {
    // The amount is read from the record, so the bar ends on the true total however many coins
    // were flown.
    if (TopBar* bar = topBar.Get())
        bar->EffectUpdatingNumGold(UserDataMgr::Instance()->GetUserData().Gold, 0.5f);
}

void ShopScene::ShowFreeBoxTimeLabel() {
    if (TemplateShop::ShopBox* card = box.Get()) card->HideClaimImage();
}

void ShopScene::ShowFreeBoxClaimImage() {
    if (TemplateShop::ShopBox* card = box.Get()) card->ShowClaimImage();
}

void ShopScene::UpdateFreeBoxTimeLabel() {
    if (TemplateShop::ShopBox* card = box.Get()) card->UpdateTimeLabel();
}
