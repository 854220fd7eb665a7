/*
 * Runs the leaderboard popup: choosing a tab records the board in leaderboardType and asks
 * LeaderboardMgr for its scores, and OnEnable registers the popup there so that rows can be handed
 * to it. ReloadData then has the list ask this popup for its row count, heights and views. Rows
 * are loaded with leaderboardType, so it has to name the right board before they are drawn.
 * StartEffectAppear takes the loading sign away and brings the rows in. The routines are static
 * and hold a Ref, which they test before using the popup after a wait, since it may be gone by
 * then.
 */
#include "services/leaderboard/LeaderboardsUI.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/Anim.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/UITweens.h"
#include "framework/audio/AudioManager.h"
#include "framework/buttons/SimpleButton.h"
#include "framework/data/Timer.h"
#include "framework/utils/StringUtility.h"
#include "framework/widgets/StateButton.h"
#include "services/leaderboard/LeaderboardItem.h"
#include "services/leaderboard/LeaderboardMgr.h"

void LeaderboardsUI::Awake() {
    if (Engine::RecyclingList* list = scroller.Get()) list->SetSource(this, this);
    if (auto* back = backButton.Get()) back->onClick.AddPersistentListener([this] { Close(); }, this);
    if (StateButton* weekly = weeklyButton.Get())
        weekly->SetChangeStateCallback([this](bool active) { ShowWeeklyBoard(active); });
    if (StateButton* global = globalButton.Get())
        global->SetChangeStateCallback([this](bool active) { ShowGlobalBoard(active); });
    // Measured once, before a slide has moved the panel. Push starts 500 above this spot and ends
    // on it, so a later reading could catch the panel on its way and shift its resting place.
    if (Engine::Image* panel = bg.Get()) bgPos = panel->transform()->localPosition();
}

void LeaderboardsUI::OnEnable() {
    LeaderboardMgr::Instance()->UI(this);
}

void LeaderboardsUI::OnDisable() {
    if (LeaderboardMgr::HasInstance()) {
        LeaderboardMgr* mgr = LeaderboardMgr::Instance();
        // Another popup may have registered in the meantime, and its registration has to stay.
        if (mgr->UI() == this) mgr->UI(nullptr);
    }
}

void LeaderboardsUI::ShowTab(StateButton* tab, bool on) {
    if (!tab) return;
    // State and faces are written directly, so the change callback, with its sound and score
    // request, is not run.
    tab->state = on;
    if (Engine::GameObject* img = tab->onImg.Get()) img->SetActive(on);
    if (Engine::GameObject* img = tab->offImg.Get()) img->SetActive(!on);
}

Engine::Routine LeaderboardsUI::PushRoutine(std::shared_ptr<const PopupInfo>) {
    return Push(this);
}

Engine::Routine LeaderboardsUI::Push(Engine::Ref<LeaderboardsUI> self) {
    if (auto* canvas = self->GetComponent<Engine::Canvas>()) canvas->SetEnabled(true);
    if (Engine::GameObject* loading = self->loadingObj.Get()) loading->SetActive(true);
    // The popup opens on the board it loads.
    self->leaderboardType = LeaderboadType::GLOBAL;
    ShowTab(self->globalButton.Get(), true);
    ShowTab(self->weeklyButton.Get(), false);
    LeaderboardMgr::Instance()->GetGlobalScores();
    if (Engine::Image* panel = self->bg.Get()) {
        Engine::GameObject* go = panel->gameObject();
        // A slide still running from an earlier opening would go on pulling at the panel, so it
        // ends before the start position is set.
        Engine::Anim::Cancel(go);
        go->transform()->SetLocalPosition(self->bgPos + Engine::Vector3(0, 500, 0));
        Engine::Anim::MoveLocal(go, self->bgPos, 0.5f).SetEase(Engine::Ease::OutQuad);
    }
    if (Engine::CanvasGroup* group = self->bgGroup.Get()) {
        group->alpha = 0;
        Engine::Anim::Descriptor(Engine::UITweens::GroupAlpha(group, 1, 0.5f)).SetEase(Engine::Ease::Linear);
    }
    co_await Engine::NextFrame{};
}

Engine::Routine LeaderboardsUI::PopRoutine() {
    return Pop(this);
}

Engine::Routine LeaderboardsUI::Pop(Engine::Ref<LeaderboardsUI> self) {
    if (Engine::CanvasGroup* group = self->bgGroup.Get())
        Engine::Anim::Descriptor(Engine::UITweens::GroupAlpha(group, 0, 0.25f)).SetEase(Engine::Ease::Linear);
    // As long as the fade above, so the canvas is switched off once the card has faded out.
    co_await Engine::WaitForSeconds{0.25f};
    if (!self) co_return;
    if (auto* canvas = self->GetComponent<Engine::Canvas>()) canvas->SetEnabled(false);
}

void LeaderboardsUI::ShowWeeklyBoard(bool active) {
    if (!active) {
        // A tap on the tab already shown leaves it on: one board is always chosen.
        if (leaderboardType == LeaderboadType::WEEKLY) ShowTab(weeklyButton.Get(), true);
        return;
    }
    AudioManager::OnClickSound();
    // Set before the other tab is switched off: if that reports back as ShowGlobalBoard(false),
    // the type no longer matches there and the tab is not lit again.
    leaderboardType = LeaderboadType::WEEKLY;
    LeaderboardMgr::Instance()->GetScores();
    if (StateButton* other = globalButton.Get()) other->SetState(false);
}

void LeaderboardsUI::ShowGlobalBoard(bool active) {
    if (!active) {
        if (leaderboardType == LeaderboadType::GLOBAL) ShowTab(globalButton.Get(), true);
        return;
    }
    AudioManager::OnClickSound();
    leaderboardType = LeaderboadType::GLOBAL;
    LeaderboardMgr::Instance()->GetGlobalScores();
    if (StateButton* other = weeklyButton.Get()) other->SetState(false);
}

void LeaderboardsUI::ReloadData() {
    if (Engine::RecyclingList* list = scroller.Get()) list->ReloadData(1);
}

void LeaderboardsUI::UpdateMyData(const LeaderboardItemData& row) {
    if (LeaderboardItem* item = myItem.Get()) item->LoadData(row, leaderboardType);
}

int LeaderboardsUI::GetNumberOfCells(Engine::RecyclingList&) {
    return static_cast<int>(dataList.size());
}

float LeaderboardsUI::GetCellViewSize(Engine::RecyclingList&, int) {
    return CELL_SIZE;
}

Engine::GameObject* LeaderboardsUI::GetCellView(Engine::RecyclingList& list, int dataIndex) {
    Engine::GameObject* view = list.GetCellView(itemTemplate);
    LeaderboardItem* item = view ? view->GetComponent<LeaderboardItem>() : nullptr;
    // An index outside the current rows leaves the view unfilled, but the list still gets it.
    if (item && dataIndex >= 0 && dataIndex < static_cast<int>(dataList.size()))
        item->LoadData(dataList[static_cast<size_t>(dataIndex)], leaderboardType);
    return view;
}

std::vector<LeaderboardItem*> LeaderboardsUI::VisibleItems() const {
    std::vector<LeaderboardItem*> items;
    if (Engine::RecyclingList* list = scroller.Get())
        for (const Engine::RecyclingList::Cell& cell : list->ActiveCells())
            if (Engine::GameObject* view = cell.view.Get())
                if (auto* item = view->GetComponent<LeaderboardItem>()) items.push_back(item);
    return items;
}

void LeaderboardsUI::ResetBeforeAppear() {
    if (auto* back = backButton.Get()) back->transform()->SetLocalScale(Engine::Vector3::Zero());
    for (LeaderboardItem* item : VisibleItems()) item->ResetBeforeAppear();
    if (LeaderboardItem* mine = myItem.Get()) mine->ResetBeforeAppear();
}

void LeaderboardsUI::StartEffectAppear(float delay) {
    // Two effects at once would both reset and animate the same rows.
    if (appear_) StopCoroutine(appear_);
    appear_ = StartCoroutine(RunEffectAppear(this, delay));
}

Engine::Routine LeaderboardsUI::RunEffectAppear(Engine::Ref<LeaderboardsUI> self, float delay) {
    if (Engine::GameObject* loading = self->loadingObj.Get()) loading->SetActive(false);
    self->ResetBeforeAppear();
    co_await Engine::WaitForSeconds{delay};
    if (!self) co_return;
    // Collected after the delay, as the list may have changed its views meanwhile. The raw
    // pointers are used up before the next wait and must not be kept across it.
    const std::vector<LeaderboardItem*> items = self->VisibleItems();
    // Row k is given (k + 1) x 0.125 s and the player's own row n x 0.125 s, the same as the last
    // row. With six rows that is 0.125 to 0.75 s, 0.75 s for the own row, and the back button
    // follows after 0.875 s. With no rows the own row gets 0 and the button waits 0.125 s.
    for (size_t k = 0; k < items.size(); ++k)
        items[k]->RunEffectAppear(static_cast<float>(k + 1) * APPEAR_STEP);
    const float n = static_cast<float>(items.size());
    if (LeaderboardItem* mine = self->myItem.Get()) mine->RunEffectAppear(n * APPEAR_STEP);
    co_await Engine::WaitForSeconds{(n + 1) * APPEAR_STEP};
    if (!self) co_return;
    if (auto* back = self->backButton.Get())
        Engine::Anim::Scale(back->gameObject(), Engine::Vector3::One(), 0.25f).SetEase(Engine::Ease::OutBack);
    co_await Engine::NextFrame{};
    // Forgets the handle of the effect that is ending, so the next StartEffectAppear has nothing
    // to stop.
    if (self) self->appear_ = {};
}

void LeaderboardsUI::OnEndLeaderboardTime() {
    LeaderboardMgr::Instance()->GetPlayerScore();
}

void LeaderboardsUI::Test() {
    LeaderboardMgr::Instance()->AddGlobalScore(100);
}

void LeaderboardsUI::UpdateRemainTime() {
    Timer* timer = weeklyTimer.Get();
    Engine::Label* label = timeCountdownText.Get();
    if (!timer || !label) return;
    const double left = timer->SecondsLeft();
    ConvertTimeType layout = ConvertTimeType::ddHH;
    // The layout gets finer as the end nears: 90000 s left uses ddHH, 5400 s uses Hms and 59 s
    // uses ms. Exactly 3600 s still counts as Hms and exactly 86400 s as ddHH.
    if (left < 3600)
        layout = ConvertTimeType::ms;
    else if (left < 86400)
        layout = ConvertTimeType::Hms;
    label->SetText("End in:" + StringUtility::ConvertIntToTimeStr(layout, left));
}
