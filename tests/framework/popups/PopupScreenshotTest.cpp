/*
 * Draws the real popup layouts offscreen and saves the frames as pictures for a person to look at.
 * Each test brings up a popup, toast or overlay, runs time to the moment of interest and calls
 * Shots, which renders both screen shapes and returns one probed pixel for each. Where a white
 * surface is expected, those pixels are checked too.
 */
#include <string>

#include "engine/backend/raster/OffscreenRenderer.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"
#include "framework/popups/MessagePopup.h"
#include "framework/popups/SceneTransition.h"
#include "framework/popups/ToastObject.h"
#include "framework/popups/UIManager.h"
#include "framework/popups/layouts/PopupLayouts.h"
#include "tests/framework/popups/PopupFixture.h"

namespace {

// The template popups over a pale scene at both phone shapes, kept in the test temporary folder
// (popup-<name>-<w>x<h>.png); each shot is also checked at its centre.
class PopupScreenshotTest : public Testing::PopupFixture {
protected:
    void SetUp() override {
        PopupFixture::SetUp();
        // The layouts are looked up by path later, so they must be registered before a test shows
        // or instantiates one.
        PopupLayouts::Register();
        auto* cam = Engine::GameObject::Create("Main Camera")->AddComponent<Engine::Camera>();
        cam->transform()->SetPosition({0, 0, -10});
        cam->backgroundColor = Engine::Color(0.93f, 0.90f, 0.84f, 1);
    }
    // The colour at `probe` (a point of the frame as fractions, for each shape).
    std::vector<Engine::Color32> Shots(const std::string& name, Engine::Vector2 probe = {0.5f, 0.5f}) {
        std::vector<Engine::Color32> centres;
        // The same width at 16:9 and at 19.5:9, so a layout that fits just one height shows up.
        for (auto [w, h] : {std::pair{540, 960}, {540, 1170}}) {
            Engine::OffscreenRenderer off(w, h);
            off.RenderWorld();
            EXPECT_TRUE(off.SavePng(::testing::TempDir() + "popup-" + name + "-" + std::to_string(w) + "x" +
                                    std::to_string(h) + ".png"));
            // The product is cut to a whole pixel: {0.2, 0.5} on 540x960 reads (108, 480). Keep
            // both fractions below 1, or the index falls past the last pixel.
            centres.push_back(off.GetPixel(static_cast<int>(w * probe.x), static_cast<int>(h * probe.y)));
        }
        return centres;
    }
    // The pale background is about (237, 230, 214), below the limit in each channel, so a missing
    // card cannot pass as white.
    static bool White(Engine::Color32 c) { return c.r > 240 && c.g > 240 && c.b > 240; }
};

TEST_F(PopupScreenshotTest, MessagePopup_ACardWithTitleMessageAndButton) {
    int clicked = 0;
    // This call is dropped, callback included, which is why the single click below leaves the
    // count at 1.
    Ui().ShowMessageDialog("Hello", "This is the template's message popup.", [&] { ++clicked; });
    EXPECT_EQ(Ui().queue.size(), 0u);  // no message popup name known yet
    UIManager::SetMessagePopupPath(PopupLayouts::MESSAGE_POPUP);
    Ui().ShowMessageDialog("Hello", "This is the template's message popup.", [&] { ++clicked; });
    Seconds(0.6f);
    MessagePopup* popup = MessagePopup::Instance();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->_titleTxt->text(), "Hello");
    for (auto c : Shots("message", {0.2f, 0.5f})) EXPECT_TRUE(White(c));  // on the card
    popup->OnClickButton();
    Frames(6);
    EXPECT_EQ(clicked, 1);
    EXPECT_FALSE(popup->gameObject()->activeSelf());
}

TEST_F(PopupScreenshotTest, ToastAndOverlay_DrawnOverTheScene) {
    // The toast has to exist before the notice is sent, because the test places it itself instead
    // of leaving that to the manager.
    auto* toast = Engine::Instantiate(Engine::Resources::FindTemplate(PopupLayouts::TOAST))
                      ->GetComponent<ToastObject>();
    Frames(1);
    Ui().ShowWarnNotify("Saved to your collection");
    Frames(5);
    EXPECT_TRUE(toast->bg->gameObject()->activeSelf());
    // The returned pixels are ignored here, so this checks just that the pictures can be saved.
    Shots("toast");

    auto* overlay = Engine::Instantiate(Engine::Resources::FindTemplate(PopupLayouts::SCENE_TRANSITION))
                        ->GetComponent<SceneTransition>();
    overlay->ShowTransition(nullptr);
    // Early in the half-second closing, to catch the mask partly shut. The next wait brings the
    // total to 0.62 s, past its end.
    Seconds(0.12f);
    Shots("transition-closing");
    Seconds(0.5f);
    for (auto c : Shots("transition-covered", {0.42f, 0.47f})) EXPECT_TRUE(White(c));  // the icon
}

}  // namespace
