/*
 * Checks the lobby: a path of fifty levels shown through a window of twelve milestones, the mascot
 * that stands on the current one and jumps to the next, and the buttons that open popups or the
 * store page. A test loads a level into the list or sets it in the user record and calls the menu,
 * then compares milestone states, labels, mascot position and scroll. Levels count from zero while
 * labels count from one. The jump test steps time around the animation's events, since the
 * mascot's move and the relabelling happen at different moments.
 */
#include <climits>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/base/Log.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/World.h"
#include "engine/device/Application.h"
#include "engine/device/UrlOpener.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "framework/buttons/SimpleButton.h"
#include "framework/data/Timer.h"
#include "framework/popups/UIManager.h"
#include "template/lobby/Character.h"
#include "template/lobby/LevelItemList.h"
#include "template/lobby/MainMenu.h"
#include "template/lobby/Milestone.h"
#include "template/lobby/UpdatePopup.h"
#include "template/lobby/layouts/LobbyLayouts.h"
#include "template/records/config/GameConst.h"
#include "template/records/stored/UserDataMgr.h"
#include "template/scenes/TemplatePopups.h"
#include "tests/support/WorldFixture.h"

namespace {

class LobbyTest : public Testing::WorldFixture {
protected:
    MainMenu* menu = nullptr;
    LevelItemList* list = nullptr;
    Character* mascot = nullptr;

    // Popups and layouts are registered before the lobby is built from them. The list and the
    // mascot are fetched after the first frame, when the lobby's components have had a chance to
    // start.
    void SetUp() override {
        WorldFixture::SetUp();
        TemplatePopups::Register();
        LobbyLayouts::Register();
        {
            Engine::World::ConstructionScope scope;
            menu = LobbyLayouts::BuildLobby()->GetComponent<MainMenu>();
        }
        Frames(1);
        list = menu->levelItemListObj.Get();
        mascot = list->GetCharacter();
    }

    Milestone* At(int i) { return list->MilestoneAt(i); }
    Engine::Vector3 Local(Engine::Component* c) { return c->transform()->localPosition(); }
    float ContentY() { return list->contentPanel->localPosition().y; }
    // Where the scroll puts a milestone: 300 below the middle of the view.
    float ScrolledTo(int i) { return -Local(At(i)).y - LevelItemList::SCROLL_OFFSET; }
    // A hidden label reads as "-", which keeps it apart from a visible label with the wrong text
    // or none.
    std::string LabelOf(int i) {
        Engine::Label* label = At(i)->levelText.Get();
        return label->gameObject()->activeSelf() ? label->text() : std::string("-");
    }
};

TEST_F(LobbyTest, LoadLevel_PutsTheLevelOnItsSideOfThePathWithTheMascotOnIt) {
    // An assertion that stops the test, because the loops below index milestones 0 to 11.
    ASSERT_EQ(list->milestoneList.size(), 12u);
    struct Case {
        // The start is the level of milestone 0 and current is an index in the window, so the two
        // add up to the level: 38 + 3 = 41. The window stops at 38, since 38 + 11 = 49 is the last
        // level. Every start here is even, so a level and its index are both odd or both even and
        // the level keeps its side: 0 and 8 at -120, 7, 41 and 49 at 120.
        int level, start, current;
        float x;
    } cases[] = {{0, 0, 0, -120}, {7, 4, 3, 120}, {8, 4, 4, -120}, {41, 38, 3, 120}, {49, 38, 11, 120}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        list->LoadLevel(c.level);
        EXPECT_EQ(list->StartLevel(), c.start);
        EXPECT_EQ(list->CurrentLevel(), c.level);
        for (int i = 0; i < 12; ++i) {
            const EMilestoneState want = i < c.current    ? EMilestoneState::Passed
                                         : i == c.current ? EMilestoneState::Current
                                                          : EMilestoneState::Comming;
            EXPECT_EQ(At(i)->State(), want) << i;
            // Only milestones still to come show a number, one higher than their zero-based level:
            // with start 4, milestone 5 reads "10".
            EXPECT_EQ(LabelOf(i), want == EMilestoneState::Comming ? std::to_string(c.start + i + 1) : "-")
                << i;
        }
        auto* rect = static_cast<Engine::RectTransform*>(At(c.current)->transform());
        EXPECT_FLOAT_EQ(rect->anchoredPosition().x, c.x);
        // Milestones are 150 apart and the first is at 300, so index 3 lies at 750 and index 11 at
        // 1950.
        EXPECT_FLOAT_EQ(rect->anchoredPosition().y, 150.0f * static_cast<float>(c.current) + 300);
        EXPECT_EQ(Local(mascot), Local(At(c.current)) + Engine::Vector3(0, 52, 0));
        // The content moves against the milestone's own position: one at local y 750 would need
        // the content at -750 - 300 = -1050.
        EXPECT_FLOAT_EQ(ContentY(), ScrolledTo(c.current));
    }
    // Coming back from level 49, where milestones 1 and 11 had their labels hidden, the labels
    // must be shown again and renumbered for the first window.
    list->LoadLevel(0);
    EXPECT_EQ(LabelOf(1), "2");
    EXPECT_EQ(LabelOf(11), "12");
}

// A level before the path or past its last milestone has no step to stand on: one line, the
// mascot stays, and the view goes to that end of the path.
TEST_F(LobbyTest, LoadLevel_OffThePathLogsAndShowsThatEnd) {
    // The end is the index of the milestone the view goes to. 50 is the first level past the path,
    // and the two integer limits check that working out the window does not overflow but stays at
    // 0 or 38.
    struct Case {
        int level, start, end;
        EMilestoneState all;
    } cases[] = {{-1, 0, 0, EMilestoneState::Comming},
                 {50, 38, 11, EMilestoneState::Passed},
                 {75, 38, 11, EMilestoneState::Passed},
                 {INT_MAX, 38, 11, EMilestoneState::Passed},
                 {INT_MIN, 0, 0, EMilestoneState::Comming}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        // Each case starts from a valid level in the first window, so the mascot has a known place
        // to keep. It is loaded before the log capture begins, so the count covers the refused
        // level alone.
        list->LoadLevel(3);
        const Engine::Vector3 stood = Local(mascot);
        Engine::LogCapture log;
        list->LoadLevel(c.level);
        EXPECT_EQ(log.Count("is not on the path"), 1);
        EXPECT_EQ(list->StartLevel(), c.start);
        for (int i = 0; i < 12; ++i) EXPECT_EQ(At(i)->State(), c.all) << i;
        EXPECT_EQ(Local(mascot), stood);
        EXPECT_FLOAT_EQ(ContentY(), ScrolledTo(c.end));
    }
}

// The developer popup takes any level up to the largest 32-bit number: the label counts on past it.
TEST_F(LobbyTest, LoadData_TheHighestLevelReadsAsTheNextNumber) {
    // The label shows the level plus one, and 2147483647 + 1 does not fit a 32-bit int, so the sum
    // has to be made in a wider type.
    UserDataMgr::Instance()->GetUserData().Level = INT_MAX;
    menu->LoadData();
    EXPECT_EQ(menu->levelText->text(), "LEVEL 2147483648");
    // LoadPreState shows the level before the recorded one. Below INT_MIN there is no such int,
    // and this must still end as one log line and the start of the path.
    UserDataMgr::Instance()->GetUserData().Level = INT_MIN;
    Engine::LogCapture log;
    menu->LoadPreState();
    EXPECT_EQ(log.Count("is not on the path"), 1);
    EXPECT_EQ(list->StartLevel(), 0);
}

// The level before 0 is -1, which takes the off-path branch: one line with that number, and the
// view at the first milestone.
TEST_F(LobbyTest, LoadPreState_AtLevelZeroIsGuarded) {
    UserDataMgr::Instance()->GetUserData().Level = 0;
    Engine::LogCapture log;
    menu->LoadPreState();
    EXPECT_EQ(log.Count("level -1 is not on the path"), 1);
    EXPECT_FLOAT_EQ(ContentY(), ScrolledTo(0));
}

TEST_F(LobbyTest, MoveToNextLevel_FromTheLastMilestoneLogsAndStays) {
    // 49 is the last level on the path and 50 lies past it. Both must refuse the move without
    // touching the current level or starting a jump, which would otherwise leave the mascot marked
    // as jumping with nowhere to land.
    for (int level : {49, 50}) {
        SCOPED_TRACE(level);
        list->LoadLevel(level);
        Engine::LogCapture log;
        menu->MoveToNextLevel();
        EXPECT_EQ(log.Count("no milestone after level"), 1);
        EXPECT_EQ(list->CurrentLevel(), level);
        EXPECT_FALSE(mascot->isJumping);
        EXPECT_FLOAT_EQ(ContentY(), ScrolledTo(11));
    }
}

// "jump_start" sends the mascot to the next milestone over 0.7 s; the end of "jump" lands it,
// relabels the lobby and lets the idle change again.
TEST_F(LobbyTest, Jump_MovesOnJumpStartLandsAtTheEndAndRelabels) {
    // Levels 7 and 8 share the window that starts at 4, so the jump goes from milestone 3 to
    // milestone 4 and the target can be read before the move.
    list->LoadLevel(7);
    // Set after the list was loaded and without refreshing the menu, so the level label stays old
    // until the landing updates it.
    UserDataMgr::Instance()->GetUserData().Level = 8;
    const Engine::Vector3 from = Local(mascot);
    const Engine::Vector3 target = Local(At(4)) + Engine::Vector3(0, 52, 0);
    menu->MoveToNextLevel();
    EXPECT_TRUE(mascot->isJumping);
    // The list advances as soon as the move is requested, while the mascot has yet to leave its
    // place.
    EXPECT_EQ(list->CurrentLevel(), 8);
    EXPECT_EQ(At(3)->State(), EMilestoneState::Passed);

    // Stops two frames before "jump_start", a margin for frame rounding, to show that the mascot
    // waits for the event.
    Seconds(LobbyLayouts::JUMP_START_TIME - 2 * kDelta);
    EXPECT_EQ(Local(mascot), from);
    // Four frames carry the time two past the event, and 0.35 s is half of the move, so the mascot
    // must be strictly between the two sides.
    Seconds(4 * kDelta + 0.35f);
    const Engine::Vector3 mid = Local(mascot);
    EXPECT_LT(mid.x, from.x);  // the next milestone is on the other side
    EXPECT_GT(mid.x, target.x);
    Seconds(0.35f);
    EXPECT_NEAR(Local(mascot).x, target.x, 0.01f);
    EXPECT_NEAR(Local(mascot).y, target.y, 0.01f);
    // The move is finished but the animation is not: the label still shows the level from set-up
    // and the mascot still counts as jumping.
    EXPECT_EQ(menu->levelText->text(), "LEVEL 1");
    EXPECT_TRUE(mascot->isJumping);

    // Together with the earlier waits this comes to JUMP_LENGTH plus four frames, just past the
    // end of the animation.
    Seconds(LobbyLayouts::JUMP_LENGTH - LobbyLayouts::JUMP_START_TIME - 0.7f + 2 * kDelta);
    // Exact here, where the check after the move allowed 0.01: landing puts the mascot right on
    // the target.
    EXPECT_EQ(Local(mascot), target);
    EXPECT_EQ(menu->levelText->text(), "LEVEL 9");
    EXPECT_FALSE(mascot->isJumping);
    Timer* idle = mascot->changeAnimationTimer.Get();
    EXPECT_TRUE(idle->Running());
    // Close to the full default time, so the idle timer was started anew by the landing.
    EXPECT_NEAR(idle->SecondsLeft(), Character::DEFAULT_CHANGE_ANIMATION_TIME, 0.1f);
    EXPECT_EQ(At(4)->State(), EMilestoneState::Current);
}

TEST_F(LobbyTest, Leaderboard_OpensTheBoardForAKnownPlayerElseTheNameEntry) {
    // A player counts as known by a name they have set or by a login that is not anonymous; either
    // is enough. The popup member is a reference, so it must be bound to the named constants and
    // not to a temporary.
    struct Case {
        bool named;
        LoginType login;
        const std::string& popup;
    } cases[] = {
        {false, LoginType::Anonymous, GameConst::Popup::LEADERBOARDS_LOGIN},
        {true, LoginType::Anonymous, GameConst::Popup::LEADERBOARDS_UI},
        {false, LoginType::GOOLGE, GameConst::Popup::LEADERBOARDS_UI},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.popup);
        UserData& record = UserDataMgr::Instance()->GetUserData();
        record.IsUpdatePlayerName = c.named;
        record.CurLoginType = c.login;
        // A new capture for each case, so requests made in earlier rounds are not counted.
        Engine::LogCapture log;
        menu->leaderboardButton->onClick.Invoke();
        EXPECT_EQ(log.Count("ShowPopup: " + c.popup), 1);
    }
}

TEST_F(LobbyTest, Lobby_IsFoundByThePopupStackAndSettingsOpenTheSettingPopup) {
    EXPECT_EQ(UIManager::Instance()->GetLobbyScene(), menu);
    Engine::LogCapture log;
    menu->settingButton->onClick.Invoke();
    EXPECT_EQ(log.Count("ShowPopup: " + GameConst::Popup::POPUP_SETTING), 1);
    // The request line shows that the popup was asked for; the absence of this one shows that the
    // request was not reported as null.
    EXPECT_EQ(log.Count("ShowPopup - obj null"), 0);
}

TEST_F(LobbyTest, UpdatePopup_ItsButtonOpensTheAppsStorePage) {
    Engine::GameObject* go = Engine::Instantiate(Engine::Resources::FindTemplate(LobbyLayouts::UPDATE_POPUP));
    auto* popup = go->GetComponent<UpdatePopup>();
    ASSERT_NE(popup, nullptr);
    popup->updateButton->onClick.Invoke();
    // Stops the test when no address was opened, since calling back() on an empty list is
    // undefined.
    ASSERT_FALSE(Engine::UrlOpener::Opened().empty());
    const std::string& url = Engine::UrlOpener::Opened().back();
    // Looks for the path and the application's identifier inside the address, so what comes before
    // or after them is left open.
    EXPECT_NE(url.find("/apps/details?id=" + Engine::Application::Identifier()), std::string::npos) << url;
}

}  // namespace
