#pragma once

#include <memory>
#include <vector>

#include "engine/base/Vector3.h"
#include "engine/core/Ref.h"
#include "engine/time/Routine.h"
#include "engine/ui/RecyclingList.h"
#include "framework/popups/BasePopup.h"
#include "services/leaderboard/LeaderboadType.h"
#include "services/leaderboard/LeaderboardItemData.h"

namespace Engine {
class CanvasGroup;
class GameObject;
class Image;
class Label;
class Template;
}  // namespace Engine
namespace Vantix::Tools::UI {
class SimpleButton;
}
class LeaderboardItem;
class StateButton;
class Timer;

// The leaderboard list: a weekly and a global tab over one recycling list of the board's rows,
// and the player's own row under it. The manager hands it the rows.
class LeaderboardsUI : public BasePopup, public Engine::IRecyclingListSource {
public:
    static constexpr float CELL_SIZE = 153;
    static constexpr float APPEAR_STEP = 0.125f;

    Engine::Ref<Engine::Image> bg;
    Engine::Ref<Engine::CanvasGroup> bgGroup;
    Engine::Ref<Vantix::Tools::UI::SimpleButton> backButton;
    Engine::Ref<Engine::Label> timeCountdownText;
    Engine::Ref<StateButton> weeklyButton;
    Engine::Ref<StateButton> globalButton;
    Engine::Ref<Engine::RecyclingList> scroller;
    const Engine::Template* itemTemplate = nullptr;
    Engine::Ref<LeaderboardItem> myItem;
    Engine::Ref<Engine::GameObject> loadingObj;
    std::vector<LeaderboardItemData> dataList;
    LeaderboadType leaderboardType = LeaderboadType::WEEKLY;
    Engine::Ref<Timer> weeklyTimer;
    Engine::Vector3 bgPos;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    Engine::Routine PushRoutine(std::shared_ptr<const PopupInfo> info) override;
    Engine::Routine PopRoutine() override;

    void ShowWeeklyBoard(bool active);
    void ShowGlobalBoard(bool active);
    const std::vector<LeaderboardItemData>& DataList() const { return dataList; }
    void DataList(std::vector<LeaderboardItemData> rows) { dataList = std::move(rows); }
    LeaderboadType CurLeaderboardType() const { return leaderboardType; }
    void ReloadData();
    void UpdateMyData(const LeaderboardItemData& row);

    int GetNumberOfCells(Engine::RecyclingList& list) override;
    float GetCellViewSize(Engine::RecyclingList& list, int dataIndex) override;
    Engine::GameObject* GetCellView(Engine::RecyclingList& list, int dataIndex) override;

    // Starts the appear effect (RunEffectAppear), ending one still running.
    void StartEffectAppear(float delay);
    static Engine::Routine RunEffectAppear(Engine::Ref<LeaderboardsUI> self, float delay);
    void ResetBeforeAppear();
    // The row views in sight, in the list's order.
    std::vector<LeaderboardItem*> VisibleItems() const;

    void OnEndLeaderboardTime();
    void Test();
    void UpdateRemainTime();

private:
    // Shows a tab as on or off without reporting it, as opening the popup does.
    static void ShowTab(StateButton* tab, bool on);
    static Engine::Routine Push(Engine::Ref<LeaderboardsUI> self);
    static Engine::Routine Pop(Engine::Ref<LeaderboardsUI> self);
    Engine::RoutineHandle appear_{};
};
