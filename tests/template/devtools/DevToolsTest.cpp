/*
 * Exercises the developer tools in a simulated world: the debug text overlay, the hand that
 * follows the pointer, the screenshot key and the cheat popup. A test builds a tool through its
 * layout, queues input or calls the tool directly, and then runs frames or seconds so that the
 * effect can be read from the objects, the log, the stored preferences or the disk. The cheat
 * popup tests extend the common fixture with a seeded user record and an open popup, which the
 * input helper fills in and submits.
 */
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/backend/Input.h"
#include "engine/backend/headless/HeadlessBackend.h"
#include "engine/backend/media/ImageFiles.h"
#include "engine/base/Log.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/World.h"
#include "engine/device/Application.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIFactory.h"
#include "framework/buttons/SimpleButton.h"
#include "framework/popups/UIManager.h"
#include "framework/popups/layouts/PopupKit.h"
#include "services/bridge/Bridge.h"
#include "template/devtools/CheatPopup.h"
#include "template/devtools/DebugCanvas.h"
#include "template/devtools/HandPointer.h"
#include "template/devtools/TakeScreenshot.h"
#include "template/devtools/layouts/DevToolsLayouts.h"
#include "template/records/config/GameConst.h"
#include "template/records/stored/UserDataMgr.h"
#include "template/scenes/TemplatePopups.h"
#include "tests/support/TempDir.h"
#include "tests/support/WorldFixture.h"

namespace {

using Engine::PointerPhase;
using Engine::Vector2;

class DevToolsTest : public Testing::WorldFixture {
protected:
    // The stored preferences are cleared so that a record saved by an earlier test cannot leak in.
    // The scene is loaded before anything is built, and the frame after it lets the load settle
    // before the test body creates its objects.
    void SetUp() override {
        WorldFixture::SetUp();
        Engine::PlayerPrefs::DeleteAll();
        Engine::SceneManager::RegisterScene(7, "ToolsScene", [] {});
        Engine::SceneManager::LoadScene(7);
        Frames(1);
    }
    // Queued input is seen when a frame runs, so each call runs one. A Down followed by an Up
    // therefore lands on two separate frames, as a real press would.
    void Press(Vector2 at, PointerPhase phase) {
        Engine::Input::QueuePointer(0, at, phase);
        Frames(1);
    }
    // A hand pointer as the switch leaves it: hidden by its own start, then shown.
    HandPointer* ShownHand() {
        // The frame has to come before SetActive(true): the hand hides itself in its own start,
        // and showing it earlier would be undone by that start.
        HandPointer* hand = DevToolsLayouts::BuildHandPointer(nullptr);
        Frames(1);
        EXPECT_FALSE(hand->gameObject()->activeSelf()) << "it hides itself before its first frame";
        hand->gameObject()->SetActive(true);
        return hand;
    }
};

TEST_F(DevToolsTest, DebugCanvas_KeepsTheLastFiveLinesOldestFirstAndTakesTheBridgesLines) {
    Engine::GameObject* overlayObject = DevToolsLayouts::BuildDebugCanvas(nullptr);
    Frames(1);
    DebugCanvas* overlay = DebugCanvas::Instance();
    ASSERT_NE(overlay, nullptr);
    EXPECT_FALSE(overlayObject->activeSelf());
    for (int i = 1; i <= 6; ++i) overlay->ShowDebugMessage("line " + std::to_string(i));
    EXPECT_EQ(overlay->debugText->text(), "line 2\nline 3\nline 4\nline 5\nline 6");

    Bridge* bridge;
    {
        Engine::World::ConstructionScope scope;
        bridge = Engine::GameObject::Create("Bridge")->AddComponent<Bridge>();
    }
    bridge->OnJoinTournament();
    EXPECT_EQ(overlay->debugMessages.back(), "OnJoinTournament");
    EXPECT_EQ(overlay->debugMessages.size(), 5u);
}

TEST_F(DevToolsTest, HandPointer_HidesAfterThreeStillSecondsAndShowsAtTheNextMove) {
    HandPointer* hand = ShownHand();
    Engine::GameObject* picture = hand->handImage->gameObject();
    Press({200, 300}, PointerPhase::Down);
    EXPECT_TRUE(picture->activeSelf());
    // No Up has been queued, so this also shows that a pointer held down without moving counts as
    // still. The two waits add up to 3.05 s and straddle the three-second limit from both sides.
    Seconds(2.9f);
    EXPECT_TRUE(picture->activeSelf()) << "still for 2.9 s";
    Seconds(0.15f);
    EXPECT_FALSE(picture->activeSelf()) << "still for just over 3 s";
    Press({320, 500}, PointerPhase::Move);
    ASSERT_TRUE(picture->activeSelf());
    // The picture's position is compared directly with the queued pointer coordinates, so both
    // must be in the same screen units.
    const Engine::Vector3 at = hand->handImage->position();
    EXPECT_NEAR(at.x, 320, 0.5f);
    EXPECT_NEAR(at.y, 500, 0.5f);
    // Releases the press begun at the start of the test, so that pointer 0 is not left held down.
    Press({320, 500}, PointerPhase::Up);
}

TEST_F(DevToolsTest, HandPointer_APressThroughItClicksTheButtonBeneathOnce) {
    Engine::Canvas* canvas = Engine::UI::NewCanvas("Screen", 5);
    // The button lies over a second clickable panel: only the topmost takes the press.
    auto* panel = PopupKit::Pill("Panel", canvas->transform(), PopupKit::kCentre, {0, 0}, {900, 900}, "",
                                 PopupKit::kGrey);
    auto* button = PopupKit::Pill("Button", canvas->transform(), PopupKit::kCentre, {0, 0}, {400, 200}, "Go",
                                  PopupKit::kBlue);
    int clicks = 0, panelClicks = 0;
    button->onClick.AddPersistentListener([&] { ++clicks; });
    panel->onClick.AddPersistentListener([&] { ++panelClicks; });
    HandPointer* hand = ShownHand();
    // The hand was activated after the last frame, so the layouts are brought up to date here
    // before the raycast reads them.
    Engine::Canvas::UpdateAllLayouts();
    const Vector2 centre{Engine::Screen::Width() / 2.0f, Engine::Screen::Height() / 2.0f};
    // This is the precondition of the whole test. If the hand did not catch the press, the button
    // would receive it directly and the click count would say nothing about passing a press on.
    ASSERT_EQ(Engine::EventSystem::Raycast(centre)->gameObject(), hand->gameObject())
        << "the hand catches it";
    Press(centre, PointerPhase::Down);
    Press(centre, PointerPhase::Up);
    // The extra half second gives a delayed or repeated click time to arrive, so a count of one
    // means exactly one.
    Seconds(0.5f);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(panelClicks, 0);
}

TEST_F(DevToolsTest, ScreenshotKey_WritesTheFrameAsJpegAndHandsItToTheBridge) {
    Testing::TempDir data;
    Engine::HeadlessBackend::Install();
    Engine::Application::SetPersistentDataPath(data.Path());
    // Both sizes are set before the canvas is built, and they must agree. 270 by 480 is a quarter
    // of the 1080 by 1920 image in each direction, so the shape is kept and the decoded picture
    // must have these dimensions.
    Engine::Screen::SetSize(270, 480);
    Engine::Canvas::SetScreenSize(270, 480);
    Engine::Canvas* canvas = Engine::UI::NewCanvas("Screen", 0);
    Engine::UI::Fill(Engine::UI::NewImage("Red", canvas->transform(), {1080, 1920}, Engine::Color(1, 0, 0, 1))
                         ->gameObject());
    {
        // Both components go on one object because the bridge looks for the screenshot component
        // on its own object. The frame after the scope runs before the result of that lookup is
        // read.
        Engine::World::ConstructionScope scope;
        Engine::GameObject* go = Engine::GameObject::Create("Bridge");
        go->AddComponent<TakeScreenshot>();
        go->AddComponent<Bridge>();
    }
    Frames(1);
    ASSERT_NE(Bridge::Instance()->ScreenShoter(), nullptr) << "the bridge takes the key on its object";
    // The name ends in .png, but the contents are decoded as JPEG below. The folder is temporary,
    // so a file at this path can only come from this test.
    const std::string path = data.Path() + "/image.png";
    {
        // A "t" typed into a focused text box takes no capture.
        Engine::Image* box = Engine::UI::NewImage("Field", canvas->transform(), {200, 60});
        auto* field = box->gameObject()->AddComponent<Engine::InputField>();
        // The field must have the focus before the key is queued, otherwise the key would count as
        // the screenshot shortcut.
        field->ActivateInputField();
        Engine::Input::QueueKeyDown(Engine::KeyCode::T);
        // Waits as many frames as the real capture below gets, so a missing file means that no
        // capture was taken and not that it was still pending.
        Frames(3);
        EXPECT_FALSE(std::ifstream(path)) << "a key typed into a text box took a capture";
        // The focus has to be given up before the next key, or that one would be taken as typing
        // too. Destroying the field at once also keeps it out of the captured picture.
        field->DeactivateInputField();
        Engine::Object::DestroyImmediate(field->gameObject());
    }
    Engine::LogCapture log;
    Engine::Input::QueueKeyDown(Engine::KeyCode::T);
    Frames(3);
    // Binary mode keeps the bytes unchanged, so their number can be compared with the byte count
    // in the log.
    std::ifstream in(path, std::ios::binary);
    ASSERT_TRUE(in) << path;
    const std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), {});
    int w = 0, h = 0;
    std::vector<uint8_t> rgba;
    std::string error;
    ASSERT_TRUE(Engine::ImageFiles::DecodeJpeg(bytes, w, h, rgba, error)) << error;
    EXPECT_EQ(w, 270);
    EXPECT_EQ(h, 480);
    // JPEG is lossy, so the first pixel's red and green are held to thresholds instead of to
    // exactly 255 and 0.
    EXPECT_GT(rgba[0], 200);
    EXPECT_LT(rgba[1], 60);
    EXPECT_TRUE(log.Contains(path + " imagesBytes=" + std::to_string(bytes.size())));
    EXPECT_TRUE(log.Contains("Bridge ShareFbScreenShot"));
    EXPECT_FALSE(log.Contains("/9j/")) << "the picture's Base64 text stays out of the log";
}

class CheatPopupTest : public DevToolsTest {
protected:
    // The popups are registered before one is shown. The record is saved as well as set, so the
    // refusal test has a stored text to compare with. The wait lets the popup finish opening
    // before it is looked up.
    void SetUp() override {
        DevToolsTest::SetUp();
        TemplatePopups::Register();
        UserData& record = UserDataMgr::Instance()->GetUserData();
        record.Gold = 100;
        record.Ticket = 3;
        record.Level = 2;
        UserDataMgr::Instance()->SaveUserData();
        UIManager::Instance()->ShowPopup(GameConst::Popup::CHEAT);
        Seconds(0.3f);
        popup = UIManager::Instance()->GetScreen<CheatPopup>();
        ASSERT_NE(popup, nullptr);
        ASSERT_EQ(UIManager::Instance()->TopPopup(), popup);
    }
    // All three inputs are written on every call, so nothing typed by an earlier call remains. The
    // wait afterwards gives the popup time to close if the values were accepted.
    void Enter(const char* gold, const char* tickets, const char* level) {
        popup->goldInput->SetText(gold);
        popup->ticketInput->SetText(tickets);
        popup->levelInput->SetText(level);
        popup->OnClickCheat();
        Seconds(0.3f);
    }
    CheatPopup* popup = nullptr;
};

TEST_F(CheatPopupTest, ValidInputs_SetTheRecordStoreItAndPop) {
    Enter("2500", "", "40");
    const UserData& record = UserDataMgr::Instance()->GetUserData();
    EXPECT_EQ(record.Gold, 2500);
    EXPECT_EQ(record.Ticket, 3) << "an empty input leaves its field";
    EXPECT_EQ(record.Level, 40);
    const std::string stored = Engine::PlayerPrefs::GetString(GameConst::USER_DATA);
    EXPECT_NE(stored.find("\"Gold\":2500"), std::string::npos) << stored;
    // The pointers are only compared and the popup is not read, so this holds even if popping has
    // destroyed it.
    EXPECT_NE(UIManager::Instance()->TopPopup(), popup);
}

TEST_F(CheatPopupTest, OneRefusedInput_ChangesNothingAndKeepsThePopupOpen) {
    const std::string before = Engine::PlayerPrefs::GetString(GameConst::USER_DATA);
    // Gold and tickets are valid in each round and only the level is bad, so unchanged gold and
    // tickets prove that every input is checked before any is applied. 2147483648 is one more than
    // the largest 32-bit int; the others are text, a negative, a fraction and a leading space.
    // Each round reuses the popup that the previous refusal left open.
    for (const char* bad : {"abc", "-5", "2147483648", "1.5", " 7"}) {
        Enter("900", "8", bad);
        const UserData& record = UserDataMgr::Instance()->GetUserData();
        EXPECT_EQ(record.Gold, 100) << bad;
        EXPECT_EQ(record.Ticket, 3) << bad;
        EXPECT_EQ(record.Level, 2) << bad;
        EXPECT_EQ(Engine::PlayerPrefs::GetString(GameConst::USER_DATA), before) << bad;
        EXPECT_EQ(UIManager::Instance()->TopPopup(), popup) << bad;
        EXPECT_NE(popup->errorText->text().find("Level"), std::string::npos) << bad;
    }
}

}  // namespace
