/*
 * Shows granted skins one at a time and applies the player's answer. Award either opens the screen
 * or queues the item in pending_, and each closing takes the next one from the queue. Setup
 * records the item in skinIndex and isPen, which Use and NoThanks read later to pick the pen or
 * background side. Using an item rewrites the shop cards in DataManager and tells the shop through
 * ThePostman; declining only sends the track's message.
 */
#include "screens/endlevel/LevelSkinBox.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "framework/boxes/ScreenManager.h"
#include "framework/messages/ThePostman.h"
#include "framework/sound/SoundManager.h"
#include "gameplay/controllers/TrackingController.h"
#include "gameplay/data/DataManager.h"
#include "gameplay/data/ItemInShopStruct.h"
#include "gameplay/data/ItemShopData.h"
#include "screens/endlevel/EndLevelPlay.h"
#include "services/analytics/TrackingManager.h"

namespace Ostrel::Box {
namespace {

using Manager::DataManager;
using OEnum::ItemShopState;
using Vantix::GlobalHandle::ThePostman;

void Send(const char* message, int index, ItemShopState state) {
    ThePostman::Execute(message, OStruct::ItemInShopStruct{index, static_cast<int>(state)});
}

void SendGetSkin(int skin, const char* type) {
    Tavoro::TrackingManager::AnalyticsEventWithParameter(
        Manager::TrackingController::GET_SKIN,
        {Tavoro::MParameter("skin", skin), Tavoro::MParameter("type", type)});
}

template <typename List>
std::shared_ptr<Engine::Sprite> SpriteAt(const List& list, int index) {
    // An index outside the list gives no sprite instead of reading past its end.
    if (index < 0 || index >= static_cast<int>(list.size())) return nullptr;
    return list[index].sprite;
}

}  // namespace

void LevelSkinBox::Award(int s, bool pen) {
    LevelSkinBox* box = Vantix::ScreenManager::GetScreen<LevelSkinBox>();
    // Setup on an open screen would replace an item the player has not answered yet, so the new
    // one waits.
    if (box && box->gameObject()->activeSelf()) {
        box->pending_.emplace_back(s, pen);
        return;
    }
    box = Vantix::ScreenManager::OpenScreen<LevelSkinBox>();
    if (box) box->Setup(s, pen);
}

void LevelSkinBox::OnOpen() {
    FeatureBox::OnOpen();
    if (Vantix::SoundManager* sound = Vantix::SoundManager::Instance()) sound->PlaySFX("Fantastic");
}

void LevelSkinBox::OnClose() {
    FeatureBox::OnClose();
    // The next award opens once this closing is over, not from inside it.
    if (!pending_.empty()) Invoke("ShowPending", 0, [this] { ShowPending(); });
}

void LevelSkinBox::ShowPending() {
    // Another Award may have opened the screen before this delayed call runs. The queue is then
    // left alone, and the next OnClose schedules it again.
    if (pending_.empty() || gameObject()->activeSelf()) return;
    // Taken from the front, so awards appear in the order they were granted.
    auto [s, pen] = pending_.front();
    pending_.pop_front();
    if (Vantix::ScreenManager::OpenScreen<LevelSkinBox>() == this) Setup(s, pen);
}

// Only the icon of the item's kind stays active. Without shopData the icon keeps the sprite it
// had.
void LevelSkinBox::Setup(int s, bool pen) {
    skinIndex = s;
    isPen = pen;
    Engine::Image* penImage = iconPen.Get();
    Engine::Image* bgImage = iconBg.Get();
    if (pen) {
        if (bgImage) bgImage->gameObject()->SetActive(false);
        if (penImage) {
            penImage->gameObject()->SetActive(true);
            if (shopData) penImage->sprite = SpriteAt(shopData->pensInShop, s);
        }
        if (Engine::Label* t = title.Get()) t->SetText("New Pen");
    } else {
        if (penImage) penImage->gameObject()->SetActive(false);
        if (bgImage) {
            bgImage->gameObject()->SetActive(true);
            if (shopData) bgImage->sprite = SpriteAt(shopData->bgsInShop, s);
        }
        if (Engine::Label* t = title.Get()) t->SetText("New Background");
    }
}

void LevelSkinBox::Use() {
    if (isPen)
        UsePen();
    else
        UseBackground();
}

// Leaves the shop cards as they are and only moves the matching track on.
void LevelSkinBox::NoThanks() {
    ThePostman::Execute(isPen ? "Next Reach Pen" : "Next Reach BG");
}

void LevelSkinBox::UsePen() {
    // Sent ahead of the shopData check, so the track moves on even when there is no catalogue to
    // update.
    ThePostman::Execute("Next Reach Pen");
    if (!shopData) return;
    const auto& pens = shopData->pensInShop;
    // One pass moves the choice: with pen 1 chosen and skinIndex 4, card 1 falls back to Owned,
    // then card 4 becomes Choosed and its index is stored. Cards in other states are not touched,
    // so locked pens stay locked.
    for (int k = 0; k < static_cast<int>(pens.size()); ++k) {
        if (k == skinIndex) {
            DataManager::Set_PenCard(k, ItemShopState::Choosed);
            DataManager::Set_PenIndex(skinIndex);
            Send("Update A Pen In Shop", skinIndex, ItemShopState::Choosed);
            EndLevelPlay::Get().SetColorDrawSparkle(pens[k].dotColor);
            SendGetSkin(skinIndex, "pencil");
        } else if (DataManager::Get_PenCard(*shopData, k) == ItemShopState::Choosed) {
            DataManager::Set_PenCard(k, ItemShopState::Owned);
            Send("Update A Pen In Shop", k, ItemShopState::Owned);
        }
    }
}

// The same pass as UsePen over the background cards, with its own message, stored index and
// analytics type.
void LevelSkinBox::UseBackground() {
    ThePostman::Execute("Next Reach BG");
    if (!shopData) return;
    const auto& bgs = shopData->bgsInShop;
    for (int k = 0; k < static_cast<int>(bgs.size()); ++k) {
        if (k == skinIndex) {
            DataManager::Set_BGCard(k, ItemShopState::Choosed);
            DataManager::Set_BGIndex(skinIndex);
            Send("Update A BG In Shop", skinIndex, ItemShopState::Choosed);
            // Called once the new index has been stored.
            EndLevelPlay::Get().ResetBackground();
            SendGetSkin(skinIndex, "background");
        } else if (DataManager::Get_BGCard(*shopData, k) == ItemShopState::Choosed) {
            DataManager::Set_BGCard(k, ItemShopState::Owned);
            Send("Update A BG In Shop", k, ItemShopState::Owned);
        }
    }
}

}  // namespace Ostrel::Box
