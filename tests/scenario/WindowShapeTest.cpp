#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/backend/raster/OffscreenRenderer.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "framework/boxes/ScreenManager.h"
#include "framework/buttons/ButtonBase.h"
#include "gameplay/controllers/GameController.h"
#include "gameplay/data/DataManager.h"
#include "gameplay/level/Level.h"
#include "screens/endlevel/EndgameBox.h"
#include "screens/endlevel/LevelChestBox.h"
#include "screens/endlevel/LevelChestInfoEndgameBox.h"
#include "screens/endlevel/LevelSkinBox.h"
#include "screens/home/GuideBox.h"
#include "screens/home/HomeBox.h"
#include "screens/play/GameplayBox.h"
#include "sdk/core/AdOverlay.h"
#include "sdk/core/AdOverlayView.h"
#include "tests/support/PlaySceneFixture.h"

namespace {

using Engine::Vector2;
using Engine::Vector3;
using Ostrel::Manager::DataManager;

struct WindowShape {
    int w, h;
};

std::string Size(WindowShape s) {
    return std::to_string(s.w) + "x" + std::to_string(s.h);
}
std::string Describe(const ::testing::TestParamInfo<WindowShape>& info) {
    return Size(info.param);
}

class WindowFixture : public Testing::PlaySceneFixture {
protected:
    // As the window backend does when the window changes size.
    static void Resize(int w, int h) {
        Engine::Screen::SetSize(w, h);
        Engine::Canvas::SetScreenSize(w, h);
    }

    static std::string Describe(Engine::Transform* t, const Vector3 (&c)[4]) {
        return t->gameObject()->name + " [" + std::to_string(c[0].x) + ", " + std::to_string(c[0].y) + "]-[" +
               std::to_string(c[2].x) + ", " + std::to_string(c[2].y) + "]";
    }

    // What lies outside the window of every active button and every label with text under
    // `box`, and which buttons the banner strip `banner` (when given) covers, by the rectangles
    // the layouts give them.
    static std::vector<std::string> Misplaced(Engine::GameObject* box, Engine::GameObject* banner = nullptr) {
        Engine::Canvas::UpdateAllLayouts();
        const Vector2 screen{static_cast<float>(Engine::Screen::Width()),
                             static_cast<float>(Engine::Screen::Height())};
        constexpr float kSlack = 0.5f;
        std::vector<std::string> misplaced;
        auto outside = [&](Engine::Transform* t) {
            Vector3 c[4];
            static_cast<Engine::RectTransform*>(t)->GetWorldCorners(c);
            if (c[0].x < -kSlack || c[0].y < -kSlack || c[2].x > screen.x + kSlack ||
                c[2].y > screen.y + kSlack)
                misplaced.push_back(Describe(t, c) + " outside the window");
        };
        Vector3 strip[4] = {};
        if (banner) static_cast<Engine::RectTransform*>(banner->transform())->GetWorldCorners(strip);
        // The engine's buttons and the game's own.
        std::vector<Engine::Transform*> buttons;
        for (auto* b : box->GetComponentsInChildren<Engine::Selectable>()) buttons.push_back(b->transform());
        for (auto* b : box->GetComponentsInChildren<Vantix::Tools::UI::ButtonBase>())
            buttons.push_back(b->transform());
        EXPECT_FALSE(buttons.empty()) << box->name;
        for (Engine::Transform* t : buttons) {
            outside(t);
            Vector3 c[4];
            static_cast<Engine::RectTransform*>(t)->GetWorldCorners(c);
            if (banner && c[0].y < strip[2].y - kSlack && c[2].y > strip[0].y + kSlack &&
                c[0].x < strip[2].x - kSlack && c[2].x > strip[0].x + kSlack)
                misplaced.push_back(Describe(t, c) + " under the banner");
        }
        for (auto* l : box->GetComponentsInChildren<Engine::Label>())
            if (!l->text().empty()) outside(l->transform());
        return misplaced;
    }

    // The corners of the 5 x 6.5 frame every level fits in, around the level.
    bool LevelFrameInside() const {
        Engine::Camera* camera = c->sceneCamera.Get();
        Vector3 centre = level()->transform()->position();
        for (float sx : {-1.0f, 1.0f})
            for (float sy : {-1.0f, 1.0f}) {
                Vector3 p = camera->WorldToScreenPoint(centre + Vector3(2.5f * sx, 3.25f * sy, 0));
                if (p.x < -0.5f || p.y < -0.5f || p.x > Engine::Screen::Width() + 0.5f ||
                    p.y > Engine::Screen::Height() + 0.5f)
                    return false;
            }
        return true;
    }

    template <typename Box>
    static Engine::GameObject* Shown() {
        Box* box = Vantix::ScreenManager::GetScreen<Box>();
        return box && box->gameObject()->activeInHierarchy() ? box->gameObject() : nullptr;
    }
};

class WindowShapeTest : public WindowFixture, public ::testing::WithParamInterface<WindowShape> {
protected:
    void SetUp() override {
        WindowFixture::SetUp();
        Engine::Sprite::SetDecodeOnLoad(true);
        Resize(GetParam().w, GetParam().h);
        // The banner along the bottom, drawn by the ad overlay as in the game.
        Sdk::AdOverlay::Reset();
        Engine::GameObject* overlay = Engine::GameObject::Create("Ad overlay");
        Engine::Object::DontDestroyOnLoad(overlay);
        ads = overlay->AddComponent<Sdk::AdOverlayView>();
        Sdk::AdOverlay::SetStrip("banner", {"test", Sdk::AdKind::Banner, "banner-unit", "bottom", false});
    }
    void TearDown() override {
        Sdk::AdOverlay::Reset();
        WindowFixture::TearDown();
    }
    Sdk::AdOverlayView* ads = nullptr;

    // Checks `box` and keeps its picture as `<name>-<w>x<h>.png` in the test temporary folder.
    void Look(Engine::GameObject* box, const std::string& name) {
        ASSERT_NE(box, nullptr) << name;
        ASSERT_TRUE(ads->BannerStrip()->activeSelf());
        EXPECT_EQ(Misplaced(box, ads->BannerStrip()), std::vector<std::string>{}) << name;
        Engine::OffscreenRenderer off(GetParam().w, GetParam().h);
        ASSERT_TRUE(off.ok());
        off.RenderWorld();
        off.SavePng(::testing::TempDir() + name + "-" + Size(GetParam()) + ".png");
    }
};

// The classic play screen, the end screen, the chest, its information, the new-background award,
// the guide and the home screen, each whole in the window and no button under the banner ad: the reference
// area fits the narrow side and the panels follow their edges.
TEST_P(WindowShapeTest, EveryScreenShowsEveryButtonAndTitleWhole) {
    DataManager::Set_CurrentLevel(7);
    DataManager::Set_LevelChestPoint(2);
    DataManager::Plus_PassLevel(7);
    // Both tracks past their steps at level 8, so the end screen grants nothing on its own.
    DataManager::Set_ReachPencilIndex(2);
    DataManager::Set_ReachBgIndex(2);
    ASSERT_NE(LoadScene<Ostrel::Manager::GameController>(3), nullptr);
    Seconds(0.5f);
    EXPECT_TRUE(LevelFrameInside());
    Look(Shown<Ostrel::Box::GameplayBox>(), "play");

    // As the play screen does once the win badge has played; the chest is full at this level.
    DataManager::Plus_PassLevel(1);
    ASSERT_NE(Vantix::ScreenManager::OpenScreen<Ostrel::Box::EndgameBox>(), nullptr);
    ASSERT_GT(RunUntil(
                  [] {
                      auto* chest = Vantix::ScreenManager::GetScreen<Ostrel::Box::LevelChestBox>();
                      return chest && chest->nothanksButton &&
                             chest->nothanksButton->gameObject()->activeSelf();
                  },
                  6.0f),
              0);
    Seconds(0.5f);
    Look(Shown<Ostrel::Box::LevelChestBox>(), "chest");
    Vantix::ScreenManager::GetScreen<Ostrel::Box::LevelChestBox>()->Close();
    Seconds(1.0f);
    Look(Shown<Ostrel::Box::EndgameBox>(), "end");

    Vantix::ScreenManager::GetScreen<Ostrel::Box::EndgameBox>()->LevelChestButton();
    Seconds(0.5f);
    Look(Shown<Ostrel::Box::LevelChestInfoEndgameBox>(), "chest-info");
    Vantix::ScreenManager::GetScreen<Ostrel::Box::LevelChestInfoEndgameBox>()->Close();
    Seconds(0.5f);

    // The longest of the award's titles.
    Ostrel::Box::LevelSkinBox::Award(1, false);
    Seconds(0.5f);
    Look(Shown<Ostrel::Box::LevelSkinBox>(), "award");
    Vantix::ScreenManager::GetScreen<Ostrel::Box::LevelSkinBox>()->Close();
    Vantix::ScreenManager::GetScreen<Ostrel::Box::EndgameBox>()->Close();

    ASSERT_NE(Vantix::ScreenManager::OpenScreen<Ostrel::Box::GuideBox>(), nullptr);
    Seconds(1.0f);
    Look(Shown<Ostrel::Box::GuideBox>(), "guide");
    Vantix::ScreenManager::GetScreen<Ostrel::Box::GuideBox>()->Close();
    Vantix::ScreenManager::GetScreen<Ostrel::Box::GameplayBox>()->HomeButton();
    Seconds(1.0f);
    Look(Shown<Ostrel::Box::HomeBox>(), "home");
}

INSTANTIATE_TEST_SUITE_P(Windows, WindowShapeTest,
                         ::testing::Values(WindowShape{540, 960}, WindowShape{540, 1170},
                                           WindowShape{540, 1440}, WindowShape{720, 960},
                                           WindowShape{1080, 1920}),
                         Describe);

using WindowResizeTest = WindowFixture;

// A window made taller than the camera was fitted for would cut the level's sides; the next
// frame refits it, and the HUD follows the new shape.
TEST_F(WindowResizeTest, ResizedWindowRefitsTheCameraAndTheHud) {
    Resize(540, 960);
    ASSERT_NE(LoadScene<Ostrel::Manager::GameController>(3), nullptr);
    ASSERT_TRUE(LevelFrameInside());
    for (WindowShape s : {WindowShape{540, 1440}, WindowShape{1080, 1440}, WindowShape{540, 1170}}) {
        Resize(s.w, s.h);
        Frames(1);
        EXPECT_TRUE(LevelFrameInside()) << Size(s);
        EXPECT_EQ(Misplaced(Shown<Ostrel::Box::GameplayBox>()), std::vector<std::string>{}) << Size(s);
    }
}

}  // namespace
