/*
 * Builds pen and background cards from the shop data on the first opening and reuses them later,
 * with messages linking the cards to the screen. A card changes its own state and stores it, then
 * posts itself here; the handler demotes the previously chosen card, restores the preview and,
 * after a purchase, refreshes prices, dots and the coin counter. Handlers rely on the sender
 * having stored its choice and spent its coins first, since they read both back from the data
 * managers. One entrance sequence and one counter tween are shared, so each new run kills the one
 * before.
 */
#include "screens/shop/ShopBox.h"

#include "engine/base/Log.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UIPolyline.h"
#include "framework/data/DataManager.h"
#include "framework/messages/ThePostman.h"
#include "framework/singletons/TheLibrarian.h"
#include "framework/utils/StringUtility.h"
#include "gameplay/data/DataManager.h"
#include "gameplay/data/ItemInShopStruct.h"
#include "gameplay/data/ItemShopData.h"
#include "screens/shop/BGCard.h"
#include "screens/shop/ParticleClick.h"
#include "screens/shop/PenCard.h"

namespace Ostrel::Box {
namespace {

using Manager::DataManager;
using Vantix::GlobalHandle::ThePostman;
namespace Motion = Engine::Motion;

constexpr float kCardIn = 0.3f;
constexpr float kCardStagger = 0.05f;
constexpr float kCoinCount = 0.5f;

void SetOn(const Engine::Ref<Engine::GameObject>& go, bool on) {
    if (Engine::GameObject* g = go.Get()) g->SetActive(on);
}

// Either pointer may be null, in which case that half of the tab keeps its look. The size is cut
// to a whole number for the label.
void SetTab(Engine::Image* image, Engine::Label* title, const std::shared_ptr<Engine::Sprite>& sprite,
            float size, Engine::Color color) {
    if (image) image->sprite = sprite;
    if (title) {
        title->fontSize = static_cast<int>(size);
        title->color = color;
    }
}

// A catalogue position from a message or the store that names no item is reported and skipped:
// the shop goes on with what it shows.
template <typename List>
bool InCatalogue(const List& list, int index, const char* what, const char* from) {
    // With 12 items, 0 to 11 pass; an empty list refuses every index, and so does a negative one.
    // The sign is tested before the size, which is cast so that both sides compare as signed
    // numbers.
    if (index >= 0 && index < static_cast<int>(list.size())) return true;
    Engine::Debug::LogWarning(Engine::Format(
        "ShopBox: {0} {1} from {2} is not in the shop ({3} items); skipped", what, index, from, list.size()));
    return false;
}

}  // namespace

// Each lambda's parameter matches what the sender posts: a preview carries an index, an update the
// card itself, and a particle request the card's rect. A change on one side needs the same change
// on the other.
void ShopBox::OnAwake() {
    FeatureBox::OnAwake();
    ThePostman::Register(
        "Preview Pen", [this](int i) { PreviewPen(i); }, this);
    ThePostman::Register(
        "Update Pen Shop", [this](UI::PenCard* card) { UpdateShopPen(card); }, this);
    ThePostman::Register(
        "Update And Refresh Pen Shop", [this](UI::PenCard* card) { UpdateAndRefreshShopPen(card); }, this);
    ThePostman::Register(
        "Update A Pen In Shop", [this](const OStruct::ItemInShopStruct& r) { UpdateAPenInShop(r); }, this);
    ThePostman::Register(
        "Preview Background", [this](int i) { PreviewBackground(i); }, this);
    ThePostman::Register(
        "Update BG Shop", [this](UI::BGCard* card) { UpdateShopBG(card); }, this);
    ThePostman::Register(
        "Update And Refresh BG Shop", [this](UI::BGCard* card) { UpdateAndRefreshShopBG(card); }, this);
    ThePostman::Register(
        "Update A BG In Shop", [this](const OStruct::ItemInShopStruct& r) { UpdateABGInShop(r); }, this);
    ThePostman::Register(
        "Spawn Particle", [this](Engine::RectTransform* rect) { SpawnParticle(rect); }, this);
}

void ShopBox::OnOpen() {
    FeatureBox::OnOpen();
    // Read before anything else, because a reopening tests the cards against coin and the next
    // count starts from it. Writing the label here also replaces a number left by a count that
    // closing cut short.
    coin = Vantix::DataManager::Get_Money();
    if (Engine::Label* label = coinText.Get()) label->SetText(StringUtility::GroupedNumber(coin));
    ShowChosen();
    if (!init) {
        // The cards are appended to their lists, so building them a second time would double every
        // entry; this flag limits that to the first opening.
        init = true;
        InPenShop(true);
        InitPenShop();
        InitBackgroundShop();
    } else {
        InPenShop(true);
        OpenWhenInited();
    }
}

void ShopBox::OnClose() {
    FeatureBox::OnClose();
    // Cards or the counter may stop partway here. The next opening rewrites the number and
    // restarts the pen cards from zero scale, and opening the background tab does so for its
    // cards.
    effect.Kill();
    coinTween.Kill();
    // The play scene takes the stored choice, which also undoes a preview of anything else.
    ThePostman::Execute("Update Pen Ingame");
    ThePostman::Execute("Update Background Ingame");
}

// Touches just the preview images, so it can run before any card exists. It also drops whatever
// was being previewed when the shop was last closed.
void ShopBox::ShowChosen() {
    if (!shopData) return;
    PreviewPen(DataManager::Get_PenIndex(*shopData));
    PreviewBackground(DataManager::Get_BGIndex(*shopData));
}

template <typename Card>
void ShopBox::ScaleIn(const std::vector<Engine::Ref<Card>>& cards, float stagger) {
    // One sequence serves both tabs, so switching quickly stops the other tab's entrance. Its
    // cards may stay partly scaled while hidden, but opening that tab brings them here again.
    effect.Kill();
    effect = Motion::NewSequence(this);
    effect.Ease(Engine::Ease::Linear);
    for (size_t i = 0; i < cards.size(); ++i) {
        Card* card = cards[i].Get();
        if (!card) continue;
        Engine::Transform* t = card->transform();
        t->SetLocalScale(Engine::Vector3::Zero());
        // Card i starts at i times the stagger: at 0.05 the third card, i = 2, starts at 0.10 s
        // and ends at 0.40 s. A stagger of 0 starts them all together. A missing card leaves its
        // slot empty instead of moving the rest forward.
        effect.Insert(stagger * static_cast<float>(i),
                      Motion::Scale(t, 1.0f, kCardIn).Ease(Engine::Ease::OutBack));
    }
}

void ShopBox::InitPenShop() {
    SetOn(penNoti, false);
    if (!shopData || !penCardTemplate) return;
    const int balance = Vantix::DataManager::Get_Money();
    for (int i = 0; i < static_cast<int>(shopData->pensInShop.size()); ++i) {
        Engine::GameObject* go = Engine::Instantiate(penCardTemplate, penShopContent.Get());
        auto* card = go ? go->GetComponent<UI::PenCard>() : nullptr;
        if (!card) continue;
        go->transform()->SetLocalScale(Engine::Vector3::Zero());
        // Setup must precede SetState, which picks the unlock button from the purchase type and
        // price. The stored state is then shown without being written back.
        card->Setup(shopData->pensInShop[i], i);
        card->SetState(DataManager::Get_PenCard(*shopData, i));
        listPens.emplace_back(card);
        // The dot was switched off at the top, so one affordable card is enough to light it and
        // later cards can't clear it.
        if (card->CanPurchase(balance)) SetOn(penNoti, true);
    }
    ScaleIn(listPens, kCardStagger);
}

// Runs during the first opening, while the pen tab is showing, so that the background dot is
// already right before its tab is touched.
void ShopBox::InitBackgroundShop() {
    SetOn(bgNoti, false);
    if (!shopData || !bgCardTemplate) return;
    const int balance = Vantix::DataManager::Get_Money();
    for (int i = 0; i < static_cast<int>(shopData->bgsInShop.size()); ++i) {
        Engine::GameObject* go = Engine::Instantiate(bgCardTemplate, bgShopContent.Get());
        auto* card = go ? go->GetComponent<UI::BGCard>() : nullptr;
        if (!card) continue;
        // Hidden until their tab is first opened, which scales them in.
        go->transform()->SetLocalScale(Engine::Vector3::Zero());
        card->Setup(shopData->bgsInShop[i], i);
        card->SetState(DataManager::Get_BGCard(*shopData, i));
        listBgs.emplace_back(card);
        if (card->CanPurchase(balance)) SetOn(bgNoti, true);
    }
}

// With refreshCards, the level and coin buttons are redrawn too, which a reopening needs because
// progress and balance may have changed meanwhile. Without it just the dot is worked out, for
// callers that have already redrawn the prices.
bool ShopBox::RefreshPenDot(int balance, bool refreshCards) {
    bool any = false;
    for (auto& ref : listPens) {
        UI::PenCard* card = ref.Get();
        if (!card) continue;
        if (refreshCards) {
            card->CheckCanUnlockByLevel();
            card->CheckStateCanBuy(balance);
        }
        any = any || card->CanPurchase(balance);
    }
    SetOn(penNoti, any);
    return any;
}

bool ShopBox::RefreshBgDot(int balance, bool refreshCards) {
    bool any = false;
    for (auto& ref : listBgs) {
        UI::BGCard* card = ref.Get();
        if (!card) continue;
        if (refreshCards) {
            card->CheckCanUnlockByLevel();
            card->CheckStateCanBuy(balance);
        }
        any = any || card->CanPurchase(balance);
    }
    SetOn(bgNoti, any);
    return any;
}

// The background cards get no entrance here, as the shop reopens on the pen tab; opening their tab
// starts it.
void ShopBox::OpenWhenInited() {
    RefreshPenDot(coin, true);
    // All at once on a reopening: the staggered entrance is for the first look.
    ScaleIn(listPens, 0);
    RefreshBgDot(coin, true);
}

void ShopBox::InPenShop(bool pen) {
    inPenShop = pen;
    SetTab(penTabImage.Get(), penTabTitle.Get(), pen ? tabOnSprite : tabOffSprite,
           pen ? tabOnSize : tabOffSize, pen ? tabOnColor : tabOffColor);
    SetTab(bgTabImage.Get(), bgTabTitle.Get(), pen ? tabOffSprite : tabOnSprite, pen ? tabOffSize : tabOnSize,
           pen ? tabOffColor : tabOnColor);
    if (Engine::RectTransform* c = penShopContent.Get()) c->gameObject()->SetActive(pen);
    if (Engine::RectTransform* c = bgShopContent.Get()) c->gameObject()->SetActive(!pen);
    if (Engine::ScrollRect* scroll = scrollRect.Get()) {
        // The content is swapped before the position is set, so that the reset to the start of the
        // list applies to the tab now shown.
        scroll->SetContent(pen ? penShopContent.Get() : bgShopContent.Get());
        scroll->SetVerticalNormalizedPosition(1);
    }
    // The panel behind the selected tab, the other tab behind the panel.
    if (Engine::Transform* panel = bgShopTrans.Get()) panel->SetAsFirstSibling();
    // The last one made first sibling ends up at index 0, so this must follow the panel's call.
    // With pens selected and a shared parent, the background tab is at 0, the panel at 1 and the
    // pen tab after both, drawn on top.
    if (Engine::Transform* other = (pen ? bgTabTrans : penTabTrans).Get()) other->SetAsFirstSibling();
}

void ShopBox::OpenPenShopTab() {
    // Pressing the tab already shown would otherwise reset the scrolling and replay the entrance.
    if (inPenShop) return;
    InPenShop(true);
    ScaleIn(listPens, kCardStagger);
}

void ShopBox::OpenBackgroundShopTab() {
    if (!inPenShop) return;
    InPenShop(false);
    ScaleIn(listBgs, kCardStagger);
}

void ShopBox::PreviewPen(int index) {
    if (!shopData || !InCatalogue(shopData->pensInShop, index, "pen", "a preview")) return;
    const OStruct::PenInShopStruct& pen = shopData->pensInShop[index];
    if (Engine::Image* image = currentPen.Get()) {
        image->sprite = pen.sprite;
        // Comes after the sprite is assigned, because the native size is taken from it.
        image->SetNativeSize();
    }
    if (Engine::UIPolyline* trail = currentPenTrail.Get()) {
        trail->sprite = pen.line;
        trail->color = pen.color;
    }
}

void ShopBox::PreviewBackground(int index) {
    if (!shopData || !InCatalogue(shopData->bgsInShop, index, "background", "a preview")) return;
    if (Engine::Image* image = currentBackground.Get()) image->sprite = shopData->bgsInShop[index].sprite;
}

// Follows a choice that cost no coins, so prices and dots stay as they are. The sender is skipped
// because it is already marked chosen, and UpdateState would turn it back into an owned card, in
// the store as well.
void ShopBox::UpdateShopPen(UI::PenCard* card) {
    for (auto& ref : listPens)
        if (UI::PenCard* other = ref.Get(); other && other != card) other->UpdateState();
    if (shopData) PreviewPen(DataManager::Get_PenIndex(*shopData));
}

void ShopBox::UpdateShopBG(UI::BGCard* card) {
    for (auto& ref : listBgs)
        if (UI::BGCard* other = ref.Get(); other && other != card) other->UpdateState();
    if (shopData) PreviewBackground(DataManager::Get_BGIndex(*shopData));
}

void ShopBox::UpdateAPenInShop(const OStruct::ItemInShopStruct& record) {
    // Checked against the built cards, not the catalogue: before the first opening the list is
    // empty, so the record is skipped with a warning. SetState changes the card alone and writes
    // nothing to the store.
    if (!InCatalogue(listPens, record.index, "pen", "'Update A Pen In Shop'")) return;
    if (UI::PenCard* card = listPens[record.index].Get())
        card->SetState(static_cast<OEnum::ItemShopState>(record.state));
}

void ShopBox::UpdateABGInShop(const OStruct::ItemInShopStruct& record) {
    if (!InCatalogue(listBgs, record.index, "background", "'Update A BG In Shop'")) return;
    if (UI::BGCard* card = listBgs[record.index].Get())
        card->SetState(static_cast<OEnum::ItemShopState>(record.state));
}

void ShopBox::CountCoinsTo(int balance) {
    // Going from 500 to 300 runs from 500.1 to 300.1; without the offset, a last value of 299.99
    // would be shown as 299.
    coinTween.Kill();
    // From and to a tenth above, so the truncated last value is the balance itself.
    coinTween =
        Motion::Value<float>(this, static_cast<float>(coin) + 0.1f, static_cast<float>(balance) + 0.1f,
                             kCoinCount, [this](float v) { OnCoinChanged(v); });
    // Set at once, after the tween has taken its starting value. A second purchase during the
    // count therefore starts from the previous target, not from the number on screen.
    coin = balance;
}

void ShopBox::OnCoinChanged(float value) {
    if (Engine::Label* label = coinText.Get())
        label->SetText(StringUtility::GroupedNumber(static_cast<int>(value)));
}

// Follows a coin purchase, whose cost is already spent, so the balance read here is the reduced
// one. With 200 coins and pens at 100 and 250, buying the first leaves 100, which greys the second
// and clears the pen dot.
void ShopBox::UpdateAndRefreshShopPen(UI::PenCard* card) {
    SetOn(penNoti, false);
    const int balance = Vantix::DataManager::Get_Money();
    CountCoinsTo(balance);
    bool any = false;
    for (auto& ref : listPens) {
        UI::PenCard* other = ref.Get();
        if (!other || other == card) continue;
        other->UpdateStateAndRefresh(balance);
        any = any || other->CanPurchase(balance);
    }
    SetOn(penNoti, any);
    if (shopData) PreviewPen(DataManager::Get_PenIndex(*shopData));
    SetOn(bgNoti, false);
    // Both tabs draw on the same coins, so a pen purchase can put a background out of reach.
    // Prices are redrawn first, then the dot is worked out without a second redraw.
    for (auto& ref : listBgs)
        if (UI::BGCard* other = ref.Get()) other->CheckStateCanBuy(balance);
    RefreshBgDot(balance, false);
    Vantix::GlobalHandle::TheLibrarian::Execute("Money");
}

// Mirrors the pen handler with the roles swapped: the other backgrounds are demoted or repriced,
// while the pens just have their prices and dot brought up to date.
void ShopBox::UpdateAndRefreshShopBG(UI::BGCard* card) {
    SetOn(bgNoti, false);
    const int balance = Vantix::DataManager::Get_Money();
    CountCoinsTo(balance);
    bool any = false;
    for (auto& ref : listBgs) {
        UI::BGCard* other = ref.Get();
        if (!other || other == card) continue;
        other->UpdateStateAndRefresh(balance);
        any = any || other->CanPurchase(balance);
    }
    SetOn(bgNoti, any);
    if (shopData) PreviewBackground(DataManager::Get_BGIndex(*shopData));
    SetOn(penNoti, false);
    for (auto& ref : listPens)
        if (UI::PenCard* other = ref.Get()) other->CheckStateCanBuy(balance);
    RefreshPenDot(balance, false);
    Vantix::GlobalHandle::TheLibrarian::Execute("Money");
}

void ShopBox::SpawnParticle(Engine::RectTransform* cardRect) {
    Engine::RectTransform* layer = particleContent.Get();
    if (!cardRect || !layer) return;
    // Overlay canvases lay out in screen pixels, so the card's world place is its screen place.
    Engine::Vector3 world =
        cardRect->TransformPoint({cardRect->rect().center().x, cardRect->rect().center().y, 0});
    Engine::Vector3 local = layer->InverseTransformPoint(world);
    // Shifts the origin from the layer's pivot to its centre. If the centre is at x = 500 and the
    // card at local x = 620, the particle is placed at 120.
    Engine::Vector2 at = Engine::Vector2{local.x, local.y} - layer->rect().center();
    for (auto& ref : listParticles) {
        UI::ParticleClick* p = ref.Get();
        // An inactive particle is free to be placed again, so the list grows just when none is
        // idle.
        if (p && !p->gameObject()->activeSelf()) {
            p->Setup(at);
            return;
        }
    }
    if (!particleTemplate) return;
    Engine::GameObject* go = Engine::Instantiate(particleTemplate, layer);
    auto* p = go ? go->GetComponent<UI::ParticleClick>() : nullptr;
    if (!p) return;
    go->transform()->SetLocalScale(Engine::Vector3::One());
    p->Setup(at);
    listParticles.emplace_back(p);
}

void ShopBox::DespawnParticle() {
    for (auto& ref : listParticles)
        if (UI::ParticleClick* p = ref.Get()) p->Despawn();
}

}  // namespace Ostrel::Box
