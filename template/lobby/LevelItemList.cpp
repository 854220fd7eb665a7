/*
 * Lays out a fixed set of milestones as a zigzag path and maps a window of levels onto them. Awake
 * creates the objects, Start loads the user's level, and LoadLevel picks the window's first level,
 * gives each milestone its state and scrolls to the current one. Index i stands for level
 * startLevel + i throughout. MoveToNextLevel advances within the same window without relabelling
 * it.
 */
#include "template/lobby/LevelItemList.h"

#include <algorithm>
#include <cstdint>
#include <string>

#include "engine/base/Log.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "template/lobby/Character.h"
#include "template/lobby/Milestone.h"
#include "template/records/config/GameConst.h"
#include "template/records/stored/UserDataMgr.h"

void LevelItemList::Awake() {
    Engine::Transform* parent = container.Get();
    // After this early return milestoneList stays empty, and later loads and moves find no
    // milestone to act on.
    if (!parent || !milestoneTemplate) {
        Engine::Debug::LogError("LevelItemList: no container or milestone template; the path stays empty");
        return;
    }
    for (int i = 0; i < NUM_MILESTONE; ++i) {
        Engine::GameObject* go = Engine::Instantiate(milestoneTemplate, parent);
        go->name = "Milestone " + std::to_string(i);
        const float x = (i % 2 == 0 ? -DEFAULT_X : DEFAULT_X) + offset.x;
        const float y = DISTANCE_Y * static_cast<float>(i) + offset.y;
        if (auto* rect = dynamic_cast<Engine::RectTransform*>(go->transform()))
            rect->SetAnchoredPosition({x, y});
        else
            go->transform()->SetLocalPosition({x, y, 0});
        // A clone without a Milestone still takes its slot, so list index and path position stay
        // equal; LoadLevel skips such entries.
        milestoneList.emplace_back(go->GetComponent<Milestone>());
    }
    // Drawn above the milestones.
    if (Character* c = character.Get()) c->transform()->SetAsLastSibling();
}

void LevelItemList::Start() {
    if (Character* c = character.Get()) c->SetMileStoneList(this);
    LoadData();
}

Character* LevelItemList::GetCharacter() const {
    return character.Get();
}

void LevelItemList::SetCharacter(Character* c) {
    character = c;
}

void LevelItemList::LoadData() {
    LoadLevel(UserDataMgr::Instance()->GetUserData().Level);
}

Milestone* LevelItemList::MilestoneAt(int index) const {
    if (index < 0 || index >= static_cast<int>(milestoneList.size())) return nullptr;
    return milestoneList[static_cast<std::size_t>(index)].Get();
}

void LevelItemList::LoadLevel(int cur) {
    currentLevel = cur;
    // Odd levels one step further back, so each level keeps its side of the path.
    // Wide, so a level at either end of the record's range cannot wrap round.
    const std::int64_t first = static_cast<std::int64_t>(cur) + (cur % 2 != 0 ? 1 : 0) - 4;
    // Levels 7 and 8 both give 4 and so sit at indexes 3 and 4; level 2 gives -2, clamped to 0.
    // Before the clamp the start is even, so a level's parity matches its index's. At the upper
    // bound the last milestone shows MAX_LEVEL - 1. MAX_LEVEL must not be below NUM_MILESTONE, or
    // the clamp's bounds would cross.
    startLevel = static_cast<int>(std::clamp<std::int64_t>(first, 0, GameConst::MAX_LEVEL - NUM_MILESTONE));
    Milestone* current = nullptr;
    for (int i = 0; i < static_cast<int>(milestoneList.size()); ++i) {
        Milestone* m = milestoneList[static_cast<std::size_t>(i)].Get();
        if (!m) continue;
        const int level = startLevel + i;
        if (level < cur) {
            m->UpdateState(EMilestoneState::Passed, level);
        } else if (level == cur) {
            m->UpdateState(EMilestoneState::Current, cur);
            current = m;
            if (Character* c = character.Get()) c->UpdateCharacterToMilestone(m);
        } else {
            m->UpdateState(EMilestoneState::Comming, level);
        }
    }
    if (!current && !milestoneList.empty()) {
        // Before the first level or past the last milestone: no step to stand on.
        Engine::Debug::LogWarning(Engine::Format(
            "LevelItemList: level {0} is not on the path (levels {1} to {2}); the path shows its end", cur,
            startLevel, startLevel + NUM_MILESTONE - 1));
        // A level below the window shows the first milestone, one above it the last; the mascot is
        // not moved.
        current = MilestoneAt(cur < startLevel ? 0 : static_cast<int>(milestoneList.size()) - 1);
    }
    ScrollTo(current);
}

void LevelItemList::ScrollTo(const Milestone* milestone) {
    Engine::RectTransform* content = contentPanel.Get();
    if (!content || !milestone) return;
    float viewportY = 0;
    if (Engine::ScrollRect* scroll = scrollRect.Get())
        if (Engine::RectTransform* viewport = scroll->viewport.Get()) viewportY = viewport->localPosition().y;
    Engine::Vector3 at = content->localPosition();
    // Moves the content opposite to the milestone: with the viewport at 0, a milestone at y 600
    // gives -600 - SCROLL_OFFSET.
    at.y = -(viewportY + milestone->transform()->localPosition().y) - SCROLL_OFFSET;
    content->SetLocalPosition(at);
}

void LevelItemList::MoveToNextLevel() {
    const int index = currentLevel - startLevel;
    Milestone* from = MilestoneAt(index);
    Milestone* to = MilestoneAt(index + 1);
    // The window's last milestone has no next one, so currentLevel stays as it is and only the
    // scroll position changes.
    if (!from || !to) {
        Engine::Debug::LogWarning(Engine::Format(
            "LevelItemList: no milestone after level {0} on the path; the mascot stays", currentLevel));
        ScrollTo(MilestoneAt(index < 0 ? 0 : static_cast<int>(milestoneList.size()) - 1));
        return;
    }
    from->OnJumpUp();
    if (Character* c = character.Get()) c->JumpToMilestone(to);
    currentLevel += 1;
}
