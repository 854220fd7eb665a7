/*
 * Checks the profile popup against the stored user and profile records: what it shows on opening,
 * when its save button is on, what a save writes, and how an unlock reaches cells already on
 * screen. The fixture writes a known user before the popup is opened, and Open waits until the
 * popup has settled. The tests then call the popup's and cells' handlers directly instead of
 * sending taps. The name and id shortening is tested apart, with no world at all.
 */
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/backend/raster/OffscreenRenderer.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/time/Clock.h"
#include "engine/time/DateTime.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Label.h"
#include "framework/messages/EventManager.h"
#include "framework/popups/UIManager.h"
#include "framework/utils/StringUtility.h"
#include "template/profile/AvatarItem.h"
#include "template/profile/FrameItem.h"
#include "template/profile/ProfilePopup.h"
#include "template/records/config/AvatarImageSO.h"
#include "template/records/config/GameConst.h"
#include "template/records/stored/ProfileMgr.h"
#include "template/records/stored/UserDataMgr.h"
#include "template/scenes/TemplatePopups.h"
#include "tests/support/ScreenProbe.h"
#include "tests/support/WorldFixture.h"

namespace {

// The profile popup shown through the template's stack over a pale scene.
class ProfilePopupTest : public Testing::WorldFixture {
protected:
    void SetUp() override {
        WorldFixture::SetUp();
        Engine::Sprite::SetDecodeOnLoad(true);
        // A fixed clock keeps anything read from the current time the same on every run.
        Engine::Clock::SetFixed(Engine::DateTime::FromParts(2024, 3, 9, 12, 0, 0), 0);
        TemplatePopups::Register();
        Engine::SceneManager::RegisterScene(7, "PopupScene", [] {});
        Engine::SceneManager::LoadScene(7);
        Frames(1);
        auto* cam = Engine::GameObject::Create("Main Camera")->AddComponent<Engine::Camera>();
        cam->transform()->SetPosition({0, 0, -10});
        cam->backgroundColor = Engine::Color(0.93f, 0.90f, 0.84f, 1);
        // This is a reference to the live record, so the values are in place before any test opens
        // the popup and fills its panel from them.
        UserData& user = UserDataMgr::Instance()->GetUserData();
        user.UserName = "Ada";
        user.UserID = "f00dcafe42";
        user.Level = 12;
        user.Country = "gb";
        user.CreatedDate = Engine::DateTime::FromParts(2024, 3, 9, 12, 0, 0).Ticks();
        Frames(1);
    }

    // Gives the popup up to 120 frames to leave the queue and become active, then lets 0.8 s pass
    // for it to settle. If it never appears the loop simply ends, so callers check the result for
    // null.
    ProfilePopup* Open() {
        UIManager::Instance()->ShowPopup(GameConst::Popup::PROFILE);
        for (int i = 0; i < 120; ++i) {
            auto* p = UIManager::Instance()->GetScreen<ProfilePopup>();
            if (UIManager::Instance()->queue.empty() && p && p->gameObject()->activeSelf()) break;
            Frames(1);
        }
        Seconds(0.8f);
        return UIManager::Instance()->GetScreen<ProfilePopup>();
    }
    static bool SaveOn(ProfilePopup* p) { return p->saveButton->enabled(); }
    void Shot(const std::string& name) { Testing::SaveShots("profile-" + name); }
};

TEST(ProfileTextTest, NameAndId_CutToTheirLengths) {
    struct Case {
        std::string name, shown;
    };
    const std::vector<Case> names{
        {"abcdefghijklmnopqrs", "abcdefghijklmnop..."},  // 19
        {"abcdefghijklmnopqr", "abcdefghijklmnopqr"},    // 18, whole
        {"", ""},
        // Characters, not bytes: 19 two-byte letters.
        {"ééééééééééééééééééé", "éééééééééééééééé..."},
    };
    // Up to 18 characters stay whole; a longer name keeps its first 16 and gains three dots. So 19
    // letters a to s become a to p plus the dots, and the count goes by character, as the two-byte
    // case shows.
    for (const Case& c : names) EXPECT_EQ(ProfilePopup::ShownName(c.name), c.shown) << c.name;
    const std::string full = "f00dcafe42", shortId = "ab";
    // The id keeps its first six characters, a shorter one is shown whole, and a null pointer
    // leaves just the prefix.
    EXPECT_EQ(ProfilePopup::ShownId(&full), "ID: f00dca");
    EXPECT_EQ(ProfilePopup::ShownId(&shortId), "ID: ab");
    EXPECT_EQ(ProfilePopup::ShownId(nullptr), "ID: ");
}

TEST_F(ProfilePopupTest, Show_FillsThePanelFromTheRecords) {
    // Called for its effect alone: the manager must exist before the end-of-game event is raised,
    // so that the win and the removed count reach its records.
    ProfileMgr::Instance();
    EndGameData game;
    game.isWin = true;
    game.fennosRemove = 12345;
    EventManager::OnEndGame(game);
    ProfilePopup* popup = Open();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->nameText->text(), "Ada");
    EXPECT_EQ(popup->userIdText->text(), "ID: f00dca");
    // Month and year come from the CreatedDate ticks the fixture stored, 9 March 2024.
    EXPECT_EQ(popup->dateCreateText->text(), "03/2024");
    EXPECT_EQ(popup->levelText->text(), "12");
    EXPECT_EQ(popup->winText->text(), "1");
    EXPECT_EQ(popup->firstTryWinText->text(), "0");
    EXPECT_EQ(popup->fennosRemoveText->text(), StringUtility::StandardNumber(12345));
    EXPECT_EQ(popup->countryImage->sprite, ProfileMgr::Instance()->GetCountryImage("gb"));
    EXPECT_EQ(popup->avatarImage->sprite, AvatarImageSO::Load()->GetAvatarSprite(1));
    // There is one cell per configured avatar, and the one in use, the first, starts out selected.
    ASSERT_EQ(popup->avatarItemList.size(), AvatarImageSO::Load()->avatarConfigList.size());
    EXPECT_EQ(popup->selectingAvatarItem.Get(), popup->avatarItemList[0].Get());
    EXPECT_TRUE(popup->generalPanel->activeSelf());
    EXPECT_FALSE(popup->editorPanel->activeSelf());
    // Nothing has been changed yet, so there is nothing to save.
    EXPECT_FALSE(SaveOn(popup));
    Shot("general");

    popup->ShowEditorPanel();
    Seconds(0.8f);
    Shot("editor-avatars");
    popup->OnSwitchPanel();
    Seconds(0.8f);
    EXPECT_FALSE(popup->avatarPanel->gameObject()->activeSelf());
    EXPECT_TRUE(popup->framePanel->gameObject()->activeSelf());
    // After the 0.8 s wait the frame panel must have come to rest at x 430.
    EXPECT_NEAR(popup->framePanel->localPosition().x, 430, 0.5f);
    Shot("editor-frames");
}

TEST_F(ProfilePopupTest, SaveButton_OnlyWhileSomethingDiffersFromTheStoredProfile) {
    ProfilePopup* popup = Open();
    ASSERT_NE(popup, nullptr);
    ASSERT_GE(popup->avatarItemList.size(), 3u);
    ASSERT_GE(popup->frameItemList.size(), 2u);
    popup->ShowEditorPanel();
    struct Step {
        const char* what;
        std::function<void()> act;
        bool enabled;
    };
    // The steps run in order on one popup, and each even one undoes the change before it. That
    // shows the button compares with the stored profile and does not merely remember that
    // something was touched.
    const std::vector<Step> steps{
        {"another avatar", [&] { popup->avatarItemList[2]->OnClick(); }, true},
        {"the avatar in use again", [&] { popup->avatarItemList[0]->OnClick(); }, false},
        {"another frame", [&] { popup->frameItemList[1]->OnClick(); }, true},
        {"the frame in use again", [&] { popup->frameItemList[0]->OnClick(); }, false},
        {"only the name",
         [&] {
             // Both the field's text and the edit handler are driven, as the handler is what
             // brings the button up to date while typing.
             popup->nameInputField->SetText("Grace");
             popup->OnEditName("Grace");
         },
         true},
        {"the stored name again",
         [&] {
             popup->nameInputField->SetText("Ada");
             popup->OnEditName("Ada");
         },
         false},
    };
    for (const Step& s : steps) {
        s.act();
        EXPECT_EQ(SaveOn(popup), s.enabled) << s.what;
        // The button's state must also be visible: full tint when on, half when off.
        const float grey = s.enabled ? 1.0f : 0.5f;
        EXPECT_FLOAT_EQ(popup->saveButton->targetGraphic->tint.r, grey) << s.what;
    }
    // A frame picked shows inside every avatar cell before it is saved.
    popup->frameItemList[1]->OnClick();
    EXPECT_EQ(popup->avatarItemList[2]->frameIcon->sprite, popup->frameItemList[1]->icon->sprite);
}

TEST_F(ProfilePopupTest, Save_StoresTheChoiceAndTheNameButNeverAnEmptyName) {
    int changes = 0;
    ProfileMgr::Instance();
    // Counts the announcements, so that a save touching only the name can be told from one that
    // changes the avatar or frame.
    EventManager::AddListener(NormalEventName::ChangeAvatar, [&] { ++changes; });
    ProfilePopup* popup = Open();
    ASSERT_NE(popup, nullptr);
    popup->ShowEditorPanel();
    popup->frameItemList[1]->OnClick();
    // The frame change and the empty name go into the same save: the frame must be stored while
    // the old name stays.
    popup->nameInputField->SetText("");
    popup->OnSave();
    ProfileMgr* mgr = ProfileMgr::Instance();
    EXPECT_EQ(mgr->Data().usingFrameId, popup->frameItemList[1]->FrameId());
    // Looks into the saved text itself, not just the record in memory. The second cell carries
    // frame id 2, so index and id differ by one.
    EXPECT_NE(Engine::PlayerPrefs::GetString(GameConst::PROFILE_DATA).find("\"usingFrameId\":2"),
              std::string::npos);
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(UserDataMgr::Instance()->GetUserData().UserName, "Ada");
    EXPECT_FALSE(popup->isInEditMode);

    // At 21 characters this is over the 18 that ShownName leaves whole, so a shortened label after
    // the rename would be caught.
    const std::string longName = "Grace Brewster Hopper";
    // The first save left edit mode, so the editor is opened again for the second.
    popup->ShowEditorPanel();
    popup->nameInputField->SetText(longName);
    popup->OnSave();
    EXPECT_EQ(UserDataMgr::Instance()->GetUserData().UserName, longName);
    EXPECT_EQ(popup->nameText->text(), longName) << "the rename shows in full";
    // Still one: a rename alone does not raise ChangeAvatar.
    EXPECT_EQ(changes, 1);
}

TEST_F(ProfilePopupTest, UnlockWhileShown_ReloadsTheCells) {
    ProfileMgr* mgr = ProfileMgr::Instance();
    // Takes the second avatar out of the owned list before the popup opens, so its cell is built
    // locked. The list must hold at least two entries for this.
    mgr->Data().avatarList.erase(mgr->Data().avatarList.begin() + 1);
    ProfilePopup* popup = Open();
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(popup->avatarItemList[1]->lockImage->gameObject()->activeSelf());
    // The lock is checked right after the call with no frame in between, so the open popup has to
    // reload its cells within the unlock itself.
    mgr->UnlockAvatar(popup->avatarItemList[1]->AvatarId());
    EXPECT_FALSE(popup->avatarItemList[1]->lockImage->gameObject()->activeSelf());
}

}  // namespace
