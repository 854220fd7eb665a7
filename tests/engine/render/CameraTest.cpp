/*
 * Checks that an orthographic Camera converts between world, viewport and screen coordinates
 * without loss, and that Camera::main picks the right camera. Each test builds its cameras through
 * the fixture and sets the global Screen size where pixels matter; the conversions then derive
 * from that size, the camera's rect, its orthographicSize and its transform. Because Screen
 * outlives a test, the fixture puts the default size back before the world is torn down.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "tests/support/WorldFixture.h"

namespace {

using Engine::Camera;
using Engine::Rect;
using Engine::Screen;
using Engine::Vector3;

class CameraTest : public Testing::WorldFixture {
protected:
    Camera* MakeCamera(const char* name, bool main = true) {
        auto* go = Engine::GameObject::Create(name);
        if (main) go->tag = "MainCamera";
        return go->AddComponent<Camera>();
    }
    void TearDown() override {
        Screen::SetSize(Screen::kDefaultWidth, Screen::kDefaultHeight);
        WorldFixture::TearDown();
    }
};

void ExpectNear(Vector3 a, Vector3 b, float eps) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}

// viewport is in fractions of the window, so {0.25, 0.1, 0.5, 0.8} at 540x960 leaves a margin on
// each side.
struct SizeCase {
    int width, height;
    Rect viewport;
};

TEST_F(CameraTest, ScreenAndWorld_RoundTripAtEveryWindowSize) {
    const SizeCase cases[] = {
        {540, 960, {0, 0, 1, 1}},
        {1080, 1920, {0, 0, 1, 1}},
        {960, 540, {0, 0, 1, 1}},
        {777, 1234, {0, 0, 1, 1}},
        {540, 960, {0.25f, 0.1f, 0.5f, 0.8f}},
        {64, 64, {0, 0, 1, 1}},
    };
    Camera* cam = MakeCamera("Cam");
    cam->orthographicSize = 5.8f;
    cam->transform()->SetPosition({1.5f, -2, -10});
    for (const SizeCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
        Screen::SetSize(c.width, c.height);
        cam->rect = c.viewport;
        Rect pr = cam->pixelRect();
        // Pixels per world unit: the viewport's height spans twice orthographicSize. At 540x960
        // with the full viewport that is 960 / 11.6, about 82.8.
        float ppu = pr.height / (2 * cam->orthographicSize);

        // The viewport's centre shows the camera's position; its top edge is size units above.
        ExpectNear(cam->ScreenToWorldPoint({pr.x + pr.width / 2, pr.y + pr.height / 2, 10}), {1.5f, -2, 0},
                   1e-3f);
        // The z of a screen point is its distance from the camera, so 10 from z = -10 lands on z =
        // 0. The top edge is at -2 + 5.8 = 3.8.
        ExpectNear(cam->ScreenToWorldPoint({pr.x + pr.width / 2, pr.y + pr.height, 10}), {1.5f, 3.8f, 0},
                   1e-3f);
        ExpectNear(cam->WorldToScreenPoint({2.5f, -2, 0}),
                   {pr.x + pr.width / 2 + ppu, pr.y + pr.height / 2, 10}, 1e-2f);

        // The last point lies off the z = 0 plane, so the round trip also has to carry depth.
        for (Vector3 w : {Vector3{0, 0, 0}, Vector3{-3.3f, 4.1f, 0}, Vector3{7, -9, 2}}) {
            Vector3 s = cam->WorldToScreenPoint(w);
            ExpectNear(cam->ScreenToWorldPoint(s), w, 1e-3f);
            ExpectNear(cam->ViewportToWorldPoint(cam->WorldToViewportPoint(w)), w, 1e-3f);
        }
        for (Vector3 s :
             {Vector3{0, 0, 10}, Vector3{static_cast<float>(c.width), static_cast<float>(c.height), 10},
              Vector3{12.5f, 33.25f, 10}})
            ExpectNear(cam->WorldToScreenPoint(cam->ScreenToWorldPoint(s)), s, 1e-2f);
    }
}

TEST_F(CameraTest, ScreenAndWorld_FollowTheCameraRotation) {
    Screen::SetSize(540, 960);
    Camera* cam = MakeCamera("Cam");
    cam->transform()->SetEulerAngles({0, 0, 90});
    // Turned a quarter anticlockwise, the screen's right points along world +y.
    Vector3 right = cam->ScreenToWorldPoint({270 + 96, 480, 10});
    ExpectNear(right, {0, 1, 10}, 1e-3f);
    ExpectNear(cam->WorldToScreenPoint(right), {270 + 96, 480, 10}, 1e-2f);
}

TEST_F(CameraTest, Main_IsTheFirstUsableCameraTaggedMain) {
    EXPECT_EQ(Camera::main(), nullptr);
    Camera* other = MakeCamera("Other", false);
    EXPECT_EQ(Camera::main(), nullptr);
    Camera* first = MakeCamera("First");
    Camera* second = MakeCamera("Second");
    EXPECT_EQ(Camera::main(), first);
    first->SetEnabled(false);
    EXPECT_EQ(Camera::main(), second);
    second->gameObject()->SetActive(false);
    EXPECT_EQ(Camera::main(), nullptr);
    // Enabling first again before destroying it makes sure that it is the destruction, not the
    // disabled state, that removes it from main.
    first->SetEnabled(true);
    Engine::Object::DestroyImmediate(first->gameObject());
    EXPECT_EQ(Camera::main(), nullptr);
    // second still exists but its object is inactive, so it is not listed either.
    EXPECT_EQ(Camera::allCameras(), std::vector<Camera*>{other});
}

}  // namespace
