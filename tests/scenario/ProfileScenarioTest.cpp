/*
 * Opens the profile popup in an otherwise empty scene and changes the avatar by pointer alone.
 * Each tap waits until its target can be reached, then queues a press and a release that the next
 * frames handle. The saved choice is then looked for in four places: the profile data, the stored
 * prefs, the change event and the popup's picture.
 */
#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "engine/backend/Input.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "framework/buttons/SimpleButton.h"
#include "framework/messages/EventManager.h"
#include "framework/popups/UIManager.h"
#include "template/profile/AvatarItem.h"
#include "template/profile/ProfilePopup.h"
#include "template/records/config/AvatarImageSO.h"
#include "template/records/config/GameConst.h"
#include "template/records/stored/ProfileMgr.h"
#include "template/scenes/TemplatePopups.h"
#include "tests/support/ScreenProbe.h"
#include "tests/support/WorldFixture.h"

namespace {

using Engine::Vector2;

class ProfileScenarioTest : public Testing::WorldFixture {
protected:
    // The popups are registered before anything asks for one by name. The scene's builder is
    // empty, so the camera is made by hand, after the load.
    void SetUp() override {
        WorldFixture::SetUp();
        TemplatePopups::Register();
        Engine::SceneManager::RegisterScene(7, "PopupScene", [] {});
        Engine::SceneManager::LoadScene(7);
        Frames(1);
        auto* cam = Engine::GameObject::Create("Main Camera")->AddComponent<Engine::Camera>();
        cam->transform()->SetPosition({0, 0, -10});
        Frames(1);
    }
    // A tap at the centre of `t` once the finger can meet it there (panels slide in first).
    bool Tap(Engine::Component* c) {
        Vector2 at;
        // Waits up to 180 frames and stops at the first one where the target can be reached,
        // leaving the point in `at`.
        for (int i = 0; i < 180 && !Testing::Reachable(c->transform(), at); ++i) Frames(1);
        // The loop also ends when its frames run out, so reach is asked again; a target still
        // covered gives false and no pointer event is queued.
        if (!Testing::Reachable(c->transform(), at)) return false;
        Engine::Input::QueuePointer(0, at, Engine::PointerPhase::Down);
        // Press and release get a frame each, so the button sees them as two steps.
        Frames(1);
        Engine::Input::QueuePointer(0, at, Engine::PointerPhase::Up);
        Frames(1);
        return true;
    }
};

// Edit, pick the third avatar, save: the choice is stored, announced and shown.
TEST_F(ProfileScenarioTest, AvatarChange_SavedThroughThePointer) {
    int changes = 0;
    ProfileMgr::Instance();
    EventManager::AddListener(NormalEventName::ChangeAvatar, [&] { ++changes; });
    UIManager::Instance()->ShowPopup(GameConst::Popup::PROFILE);
    ProfilePopup* popup = nullptr;
    // The popup need not be there in the frame that asked for it, so it is looked for over up to
    // 120 frames.
    for (int i = 0; i < 120 && !popup; ++i) {
        Frames(1);
        popup = UIManager::Instance()->GetScreen<ProfilePopup>();
    }
    ASSERT_NE(popup, nullptr);
    // The card grows in for half a second; buttons are tapped once it stands still.
    Seconds(0.6f);
    ASSERT_TRUE(Tap(popup->editButton.Get()));
    ASSERT_TRUE(popup->editorPanel->activeSelf());
    Seconds(0.8f);
    // The third item is read by index next, so a shorter list has to stop the test here.
    ASSERT_GE(popup->avatarItemList.size(), 3u);
    AvatarItem* third = popup->avatarItemList[2].Get();
    ASSERT_TRUE(Tap(third->btn.Get()));
    EXPECT_TRUE(third->selectedImage->gameObject()->activeSelf());
    // Selection is exclusive: the first item must not carry the mark once the third has it.
    EXPECT_FALSE(popup->avatarItemList[0]->selectedImage->gameObject()->activeSelf());
    EXPECT_TRUE(popup->saveButton->enabled());
    ASSERT_TRUE(Tap(popup->saveButton.Get()));

    EXPECT_EQ(ProfileMgr::Instance()->Data().usingAvatarId, third->AvatarId());
    // Looks into the raw stored text, so a choice held only in memory would not pass.
    EXPECT_NE(Engine::PlayerPrefs::GetString(GameConst::PROFILE_DATA)
                  .find("\"usingAvatarId\":" + std::to_string(third->AvatarId())),
              std::string::npos);
    // Picking and saving together announce the change once.
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(popup->avatarImage->sprite, AvatarImageSO::Load()->GetAvatarSprite(third->AvatarId()));
    // Saving also leads back from the editor to the general panel.
    EXPECT_TRUE(popup->generalPanel->activeSelf());

    // The close button leaves the popup.
    ASSERT_TRUE(Tap(popup->closeButton.Get()));
    Seconds(1.0f);
    EXPECT_FALSE(popup && popup->gameObject()->activeInHierarchy());
}

}  // namespace
