/*
 * Checks the pieces the popups are built on: the keyed info bags, the scaling popup, the creation
 * of a popup from a template and the closing of a stand-alone screen. The popup tests register a
 * template and then either push it through the manager or create it directly. The manager's work
 * is spread over frames, so a test runs frames or seconds before it reads the result. The expected
 * values therefore depend on the order of the calls and on the time already spent.
 */
#include <any>
#include <functional>
#include <stdexcept>
#include <string>

#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "framework/popups/BasePopupWithScale.h"
#include "framework/popups/PopupInfo.h"
#include "framework/popups/ScreenInfo.h"
#include "framework/popups/UICameraManager.h"
#include "framework/popups/UIScreen.h"
#include "tests/framework/popups/PopupFixture.h"

namespace {

// Each bag's guard and its exact message.
TEST(PopupInfoTest, Guards_RaiseTheirErrorsWithTheKey) {
    struct Case {
        const char* what;
        std::function<void(InfoBag&)> call;
        std::string message;
    };
    PopupInfo popup;
    ScreenInfo screen;
    const std::vector<Case> cases = {
        {"add twice", [](InfoBag& b) { b.Add("k", 1); }, "already contains an entry with the key: k"},
        {"replace missing", [](InfoBag& b) { b.Replace("m", 2); },
         "does not contain an entry with the key: m"},
        {"get missing", [](InfoBag& b) { b.Get<int>("m"); }, "does not contain an entry for key: m"},
    };
    // The casts give both pointers one type, which the braced list needs for its element type to
    // be deduced.
    for (InfoBag* bag : {static_cast<InfoBag*>(&popup), static_cast<InfoBag*>(&screen)}) {
        const std::string name = bag == &popup ? "PopupInfo" : "ScreenInfo";
        // Must come before the cases: "add twice" raises its error because this "k" is already
        // there. The other two use "m", which is never added, so the cases do not depend on each
        // other's order.
        bag->Add("k", 7);
        for (const Case& c : cases) {
            try {
                c.call(*bag);
                // Records the failure and goes on, so the remaining cases and the second bag are
                // still checked.
                ADD_FAILURE() << name << ": " << c.what << " raised nothing";
            } catch (const std::exception& e) {
                // The bag's own name leads the message, for example "ScreenInfo does not contain
                // an entry for key: m".
                EXPECT_EQ(std::string(e.what()), name + " " + c.message) << c.what;
            }
        }
    }
}

TEST(PopupInfoTest, Reads_DefaultsForMissingOrNoneAndACastErrorForAnotherType) {
    PopupInfo info;
    info.Add("title", "Hello");  // a C string reads back as text
    info.Add("none", nullptr);
    info.Add("count", 3);
    // TryGet gives a missing key the type's default value, while Get raises an error for it.
    EXPECT_EQ(info.TryGet<int>("missing"), 0);
    EXPECT_FALSE(info.TryGet<bool>("missing"));
    EXPECT_EQ(info.Get<std::string>("title"), "Hello");
    // A stored nullptr counts as a present entry and reads back as an empty function, so a caller
    // can pass "no callback" explicitly.
    EXPECT_FALSE(info.Get<std::function<void()>>("none"));
    // The stored type must match exactly: the int 3 is not converted to 3.0f.
    EXPECT_THROW(info.Get<float>("count"), std::bad_any_cast);
    info.Replace("count", 4);
    EXPECT_EQ(info.Get<int>("count"), 4);
    EXPECT_TRUE(info.KeyExists("none"));
}

class ScalePopup : public BasePopupWithScale {};

class PopupBasesTest : public Testing::PopupFixture {
protected:
    void SetUp() override {
        PopupFixture::SetUp();
        // The builder fills canvasGroup and gMain by hand. The tests read the fade from the first
        // and the scale from the second, so both must be set before the popup is pushed.
        BasePopup::RegisterTemplate<ScalePopup>("Test/Scale", [](Engine::Transform* parent) {
            Engine::Canvas* canvas = Engine::UI::NewCanvas("ScalePopup", 0, parent);
            auto* popup = canvas->gameObject()->AddComponent<ScalePopup>();
            popup->canvasGroup = canvas->gameObject()->AddComponent<Engine::CanvasGroup>();
            popup->gMain = Engine::UI::NewElement("Main", canvas->transform());
            return canvas->gameObject();
        });
    }
    static float Scale(ScalePopup* p) { return p->gMain->transform()->localScale().x; }
};

TEST_F(PopupBasesTest, ScalePopup_ScalesInOverItsTimeFreesTheStackAtOnceAndFadesOutOnPop) {
    Ui().ShowPopup("Test/Scale");
    Frames(1);
    ScalePopup* p = Shown<ScalePopup>();
    ASSERT_NE(p, nullptr);
    EXPECT_LT(Scale(p), 0.3f);  // from 0, one frame in
    Frames(3);
    EXPECT_FALSE(Ui().isScreenBusy);  // one frame into a 0.4 s scale-in
    Seconds(0.2f);
    EXPECT_GT(Scale(p), 0.5f);
    // The upper bound lies above 1, so the scale may overshoot its final size on the way.
    EXPECT_LT(Scale(p), 1.2f);

    // Pushed again in the middle: from 0 and fully opaque again.
    p->canvasGroup->alpha = 0.3f;
    // The popup is already on top, so the same instance is pushed again and p stays valid.
    Ui().ShowPopup("Test/Scale");
    Frames(1);
    EXPECT_LT(Scale(p), 0.3f);
    EXPECT_FLOAT_EQ(p->canvasGroup->alpha, 1.0f);
    // Longer than the 0.4 s scale-in, so the scale must have come to rest at 1.
    Seconds(0.5f);
    EXPECT_NEAR(Scale(p), 1.0f, 1e-4f);

    Ui().HidePopup();
    // At 0.33 s the fade is under way but the object is still active; by 0.48 s in all it has
    // reached zero and the object is off.
    Seconds(0.33f);
    EXPECT_TRUE(p->gameObject()->activeSelf());  // the pop waits for the fade
    EXPECT_LT(p->canvasGroup->alpha, 0.8f);
    Seconds(0.15f);
    EXPECT_FALSE(p->gameObject()->activeSelf());
    EXPECT_NEAR(p->canvasGroup->alpha, 0.0f, 1e-4f);
}

TEST_F(PopupBasesTest, Create_SetsTheCameraOnlyWhenThereIsOneAndSkipsSetupWhenAsked) {
    const Engine::Template* t = Engine::Resources::FindTemplate("Test/Scale");
    // The second argument skips Setup. No UI camera exists yet, so this popup also shows the case
    // where worldCamera is left unset.
    BasePopup* plain = BasePopup::Create(t, true);
    EXPECT_FALSE(plain->hasBeenSetup);
    EXPECT_FALSE(plain->GetComponent<Engine::Canvas>()->worldCamera.WasSet());
    EXPECT_EQ(plain->GetComponent<Engine::Canvas>()->sortingLayerName, "UI");

    Engine::GameObject* cam = Engine::GameObject::Create("UICamera");
    // Any layer other than the default would do to tell that the popup took the camera's layer.
    // The child is checked as well because the layer has to reach the whole popup, not just its
    // root.
    cam->layer = 5;
    UICameraManager::Instance()->HomeUICamera = cam->AddComponent<Engine::Camera>();
    BasePopup* withCamera = BasePopup::Create(t, false);
    EXPECT_TRUE(withCamera->hasBeenSetup);
    EXPECT_EQ(withCamera->GetComponent<Engine::Canvas>()->worldCamera.Get(),
              cam->GetComponent<Engine::Camera>());
    EXPECT_EQ(withCamera->gameObject()->layer, 5);
    EXPECT_EQ(withCamera->transform()->GetChild(0)->gameObject()->layer, 5);
}

class CountingScreen : public UIScreen {
public:
    int pops = 0;
    // Not a coroutine itself, so the count rises when the routine is requested, before its first
    // frame runs.
    Engine::Routine PopRoutine() override {
        ++pops;
        return UIScreen::PopRoutine();
    }
};

TEST_F(PopupBasesTest, ScreenCloseScreen_ClosesItselfAndLeavesThePopupStackAlone) {
    Ui().ShowPopup("Test/A");
    Frames(5);
    const Engine::Template* t =
        Engine::Resources::RegisterTemplate("Test/Screen", [](Engine::Transform* parent) {
            Engine::GameObject* go = Engine::UI::NewElement("Screen", parent);
            go->AddComponent<CountingScreen>();
            return go;
        });
    // The cast holds because the template above puts a CountingScreen on its root.
    auto* kept = static_cast<CountingScreen*>(UIScreen::Create(t, "Kept", false));
    // Gives the two outcomes of a close: this screen is switched off and kept, the other is
    // destroyed.
    kept->destroyOnPop = false;
    auto* gone = static_cast<CountingScreen*>(UIScreen::Create(t, "Gone", false));
    EXPECT_EQ(kept->screenName, "Kept");
    // The raw pointer dangles once the screen is destroyed. The reference reads null instead, so
    // it is what the check below uses.
    Engine::Ref<UIScreen> goneRef = gone;
    kept->CloseScreen();
    gone->CloseScreen();
    Frames(3);
    EXPECT_EQ(kept->pops, 1);
    EXPECT_FALSE(kept->gameObject()->activeSelf());
    EXPECT_EQ(goneRef.Get(), nullptr);
    EXPECT_TRUE(Ui().queue.empty());
    EXPECT_EQ(Ui().TopPopup(), Shown<Testing::PopupA>());
}

}  // namespace
