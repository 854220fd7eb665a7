#pragma once

#include <vector>

#include "engine/base/Vector2.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace Engine {
class RectTransform;
class ScrollRect;
class Template;
class Transform;
}  // namespace Engine
class Character;
class Milestone;

// The lobby's path of twelve milestones around the player's level, with the mascot on the current one.
class LevelItemList : public Engine::Behaviour {
public:
    static constexpr int NUM_MILESTONE = 12;
    static constexpr float DISTANCE_Y = 150;
    static constexpr float DEFAULT_X = 120;
    // Where the scroll puts the current milestone: this far below the middle of the view.
    static constexpr float SCROLL_OFFSET = 300;

    Engine::Ref<Engine::ScrollRect> scrollRect;
    Engine::Ref<Engine::RectTransform> contentPanel;
    Engine::Ref<Engine::Transform> container;
    const Engine::Template* milestoneTemplate = nullptr;
    Engine::Ref<Character> character;
    Engine::Vector2 offset{0, 300};
    std::vector<Engine::Ref<Milestone>> milestoneList;

    int CurrentLevel() const { return currentLevel; }
    int StartLevel() const { return startLevel; }
    Character* GetCharacter() const;
    void SetCharacter(Character* c);

    void Awake() override;
    void Start() override;

    void LoadData();
    void LoadLevel(int cur);
    void MoveToNextLevel();
    Milestone* MilestoneAt(int index) const;

private:
    int currentLevel = 0;
    int startLevel = 0;
    void ScrollTo(const Milestone* milestone);
};
