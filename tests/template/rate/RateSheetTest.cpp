#include <chrono>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "engine/backend/Input.h"
#include "engine/backend/raster/OffscreenRenderer.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/World.h"
#include "engine/device/UrlOpener.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "framework/popups/UIManager.h"
#include "sdk/Registry.h"
#include "sdk/core/Timing.h"
#include "sdk/review/LocalReviewManager.h"
#include "template/rate/KQRate.h"
#include "template/rate/PopupRate.h"
#include "template/rate/RateManager.h"
#include "template/rate/layouts/RateSheetLayout.h"
#include "template/records/config/GameConst.h"
#include "template/scenes/TemplatePopups.h"
#include "tests/support/ScreenProbe.h"
#include "tests/support/WorldFixture.h"

namespace {

using KQ::Rate::RateManager;
using Sdk::Review::ReviewErrorCode;

const std::string kStorePage = "https://store.example/apps/details?id=io.ostrel.onestroke";

// The rate sheet over a pale scene, made by KQRate or pushed as the template's rate popup.
class RateSheetTest : public Testing::WorldFixture {
protected:
    void SetUp() override {
        WorldFixture::SetUp();
        Engine::PlayerPrefs::DeleteAll();
        Engine::Sprite::SetDecodeOnLoad(true);
        Engine::Screen::SetSize(1080, 1920);
        Engine::Canvas::SetScreenSize(1080, 1920);
        Sdk::Timing::SetScale(0.05);
        TemplatePopups::Register();
        Engine::SceneManager::RegisterScene(7, "RateScene", [] {});
        Engine::SceneManager::LoadScene(7);
        Frames(1);
        auto* cam = Engine::GameObject::Create("Main Camera")->AddComponent<Engine::Camera>();
        cam->transform()->SetPosition({0, 0, -10});
        cam->backgroundColor = Engine::Color(0.93f, 0.90f, 0.84f, 1);
        Frames(1);
    }
    void TearDown() override {
        Sdk::Registry::Shutdown();
        WorldFixture::TearDown();
    }

    // A sheet as KQRate places it, open; `closed` counts its closings.
    RateManager* Sheet() {
        auto* placer = Engine::GameObject::Create("Rate")->AddComponent<KQRate>();
        placer->ratePopup = Engine::Resources::FindTemplate(RateSheetLayout::RATE_SHEET);
        RateManager* sheet = placer->CallRatePopup();
        if (sheet) sheet->onCloseDone = [this] { ++closed; };
        return sheet;
    }
    static int Lit(const RateManager& sheet) {
        int lit = 0;
        for (const auto& s : sheet.starsOn) lit += s->activeSelf() ? 1 : 0;
        return lit;
    }
    static bool Open(const RateManager& sheet) { return sheet.canvas->enabled(); }
    static float Y(const RateManager& sheet) { return sheet.container->anchoredPosition().y; }
    // A tap through the input queue at the top of the screen, on the backdrop above the panel.
    void TapBackdrop() {
        const Engine::Vector2 at{540, 1800};
        Engine::Input::QueuePointer(0, at, Engine::PointerPhase::Down);
        Frames(1);
        Engine::Input::QueuePointer(0, at, Engine::PointerPhase::Up);
        Frames(1);
    }
    Sdk::Review::LocalReviewManager& Review() { return Sdk::Registry::LocalReviewManager(); }
    int Calls(const char* call) { return Review().journal().Count(call); }
    void Settle() {
        for (int i = 0; i < 4; ++i) {
            Sdk::Registry::WaitIdle(std::chrono::seconds(2));
            Frames(1);
        }
    }
    bool PumpUntil(const std::function<bool()>& done, int frames = 600) {
        for (int i = 0; i < frames && !done(); ++i) {
            Frames(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return done();
    }
    void Shot(const std::string& name) {
        Testing::SaveShots("template-" + name);
        // Back to the size the taps are given in.
        Engine::Screen::SetSize(1080, 1920);
        Engine::Canvas::SetScreenSize(1080, 1920);
    }
    int closed = 0;
};

// Star i is lit exactly when the choice is i or more. One to four stars raise the row to the top
// point and scale the feedback in over 0.2 s, once per opening; five close the sheet over 0.2 s
// and launch the review.
TEST_F(RateSheetTest, StarChoice_LightsUpToItThenFeedbackOnceOrReviewAndClose) {
    for (int value = 0; value <= 4; ++value) {
        SCOPED_TRACE(value);
        Engine::World::Reset();
        SetUp();
        closed = 0;
        RateManager* sheet = Sheet();
        ASSERT_NE(sheet, nullptr);
        Seconds(0.3f);
        EXPECT_TRUE(sheet->objSubmitGray->activeSelf());
        EXPECT_FALSE(sheet->objSubmitGreen->activeSelf());
        EXPECT_EQ(Lit(*sheet), 0);

        sheet->OnStarClick(value);
        EXPECT_EQ(Lit(*sheet), value + 1);
        for (int i = 0; i < 5; ++i) EXPECT_EQ(sheet->starsOn[i]->activeSelf(), value >= i) << i;
        EXPECT_FALSE(sheet->objSubmitGray->activeSelf());
        EXPECT_TRUE(sheet->objSubmitGreen->activeSelf());
        EXPECT_EQ(sheet->showFB, value < 4);
        Seconds(0.1f);
        if (value < 4) {
            EXPECT_FALSE(sheet->titleObject->activeSelf());
            const float half = sheet->feedbackObj->transform()->localScale().x;
            EXPECT_GT(half, 0.2f);
            EXPECT_LT(half, 0.8f);
            Seconds(0.15f);
            EXPECT_NEAR(sheet->feedbackObj->transform()->localScale().x, 1.0f, 1e-4f);
            const Engine::Vector3 top = sheet->topPoint->position();
            const Engine::Vector3 row = sheet->starRow->transform()->position();
            EXPECT_NEAR(row.x, top.x, 0.01f);
            EXPECT_NEAR(row.y, top.y, 0.01f);
            if (value == 2) Shot("rate-sheet-feedback");
            // Another choice only relights: the panel stays as it is.
            sheet->OnStarClick(3 - value);
            EXPECT_EQ(Lit(*sheet), 4 - value);
            Frames(1);
            EXPECT_NEAR(sheet->feedbackObj->transform()->localScale().x, 1.0f, 1e-4f);
            EXPECT_TRUE(Open(*sheet));
            EXPECT_EQ(closed, 0);
        } else {
            EXPECT_TRUE(Open(*sheet));
            EXPECT_LT(Y(*sheet), -100);
            Seconds(0.15f);
            EXPECT_FALSE(Open(*sheet));
            EXPECT_EQ(closed, 1);
            EXPECT_NEAR(Y(*sheet), -sheet->panelHeight, 1e-3f);
            ASSERT_TRUE(PumpUntil([&] { return Calls("LaunchReviewFlow") == 1; }));
        }
    }
}

// The backdrop closes the sheet only once it has slid up: a tap during the slide does nothing.
TEST_F(RateSheetTest, Backdrop_ClosesOnlyAfterTheSlide) {
    RateManager* sheet = Sheet();
    ASSERT_NE(sheet, nullptr);
    Frames(1);
    EXPECT_EQ(sheet->btnBackdrop->onClick.ListenerCount(), 0);
    TapBackdrop();
    Seconds(0.25f);
    EXPECT_TRUE(Open(*sheet));
    EXPECT_NEAR(Y(*sheet), 0, 1e-3f);
    EXPECT_NEAR(sheet->canvasGroup->alpha, 1, 1e-3f);
    EXPECT_EQ(closed, 0);
    Shot("rate-sheet");

    TapBackdrop();
    EXPECT_EQ(sheet->btnBackdrop->onClick.ListenerCount(), 0);
    Seconds(0.25f);
    EXPECT_FALSE(Open(*sheet));
    EXPECT_EQ(closed, 1);
    // Closed, the sheet takes no touches: the next tap reaches nothing of it.
    TapBackdrop();
    EXPECT_EQ(closed, 1);
}

// Each way the review can fail ends on the app's store page, once; the preparation made before
// the first frame failing alone stays silent.
TEST_F(RateSheetTest, FailedReview_OpensTheStorePageOnce) {
    const ReviewErrorCode failRequest = ReviewErrorCode::ErrorRequestingFlow;
    const ReviewErrorCode failLaunch = ReviewErrorCode::ErrorLaunchingFlow;
    struct Case {
        const char* name;
        std::vector<ReviewErrorCode> requests;
        std::vector<ReviewErrorCode> launches;
        bool waitForFirstRequest;
        int launched;
        int pages;
        int fiveStarTaps = 1;
    } cases[] = {
        {"the forced preparation fails: nothing to launch", {failRequest, failRequest}, {}, true, 0, 1},
        {"forced while the first still runs, and fails", {failRequest, failRequest}, {}, false, 0, 1},
        {"the launch fails", {}, {failLaunch}, true, 1, 1},
        {"the first fails, the forced one serves the launch", {failRequest}, {}, true, 1, 0},
        {"all goes well", {}, {}, false, 1, 0},
        {"five stars tapped again while the sheet closes", {}, {}, true, 1, 0, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Engine::World::Reset();
        SetUp();
        for (auto r : c.requests) Review().ScriptRequest(r);
        for (auto l : c.launches) Review().ScriptLaunch(l);
        RateManager* sheet = Sheet();
        ASSERT_NE(sheet, nullptr);
        Frames(1);
        if (c.waitForFirstRequest) Settle();
        for (int tap = 0; tap < c.fiveStarTaps; ++tap) {
            sheet->OnStarClick(4);
            Frames(1);
        }
        // The review runs on after the sheet is gone.
        Engine::Object::Destroy(sheet->gameObject());
        Settle();
        PumpUntil([] { return false; }, 30);
        EXPECT_EQ(Calls("LaunchReviewFlow"), c.launched);
        EXPECT_EQ(Engine::UrlOpener::Opened(),
                  std::vector<std::string>(static_cast<size_t>(c.pages), kStorePage));
    }
}

// Pushed through the popup stack, the popup opens its sheet; the sheet's closing pops it, and
// the next push opens it again from the start, star row under its title.
TEST_F(RateSheetTest, PopupRate_OpensWithThePushAndIsPoppedWhenTheSheetCloses) {
    UIManager& ui = *UIManager::Instance();
    for (int push = 0; push < 2; ++push) {
        SCOPED_TRACE(push);
        ui.ShowPopup(GameConst::Popup::POPUP_RATE);
        Seconds(0.3f);
        auto* popup = ui.GetScreen<Pindle::PopupRate>();
        ASSERT_NE(popup, nullptr);
        ASSERT_EQ(ui.TopPopup(), popup);
        RateManager* sheet = popup->rateManager.Get();
        EXPECT_TRUE(Open(*sheet));
        EXPECT_TRUE(sheet->titleObject->activeSelf());
        EXPECT_NEAR(sheet->feedbackObj->transform()->localScale().x, 0, 1e-4f);
        EXPECT_EQ(Lit(*sheet), 0);
        sheet->OnStarClick(1);
        Seconds(0.3f);
        TapBackdrop();
        Seconds(0.4f);
        EXPECT_EQ(ui.TopPopup(), nullptr);
        EXPECT_FALSE(popup->gameObject()->activeSelf());
    }
}

}  // namespace
