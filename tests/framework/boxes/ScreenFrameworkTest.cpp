/*
 * Tests how ScreenManager, FeatureBox and ThePool share one box object. Opening a screen finds the
 * box's template by type name, spawns it through the pool and registers it; closing deactivates
 * and queues it while the registry keeps it, so the next opening gets the same object. The boxes
 * here count their own callbacks, which shows whether an object was reused or made anew. Each test
 * starts in a loaded scene, because a box lives and dies with the scene it was opened in.
 */
#include <gtest/gtest.h>

#include "engine/base/Log.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UIFactory.h"
#include "framework/boxes/FeatureBox.h"
#include "framework/boxes/ScreenManager.h"
#include "framework/pool/ThePool.h"
#include "tests/support/WorldFixture.h"

namespace {

using Vantix::ScreenManager;
using Vantix::Features::FeatureBox;
using Vantix::Systems::ThePool;

// Counts the lifecycle callbacks of one box object. OnAwake must pass on to the base, whose work
// includes setting up the canvas; awakes stays at 1 for an object's whole life, while opens and
// closes grow with each reuse.
template <typename T>
class CountingBox : public FeatureBox<T> {
public:
    int awakes = 0, opens = 0, closes = 0;
    void OnAwake() override {
        FeatureBox<>::OnAwake();
        ++awakes;
    }
    void OnOpen() override { ++opens; }
    void OnClose() override { ++closes; }
};

class BlockBox : public CountingBox<BlockBox> {};
class CameraBox : public CountingBox<CameraBox> {};
// Deliberately never given a template, to test the failing path.
class MissingBox : public CountingBox<MissingBox> {};

// Registers a layout that puts the box on its canvas object. The flag is captured by value because
// the layout runs later, when a box is spawned. The order 7 and distance 5 are arbitrary marks
// that the canvas test looks for.
template <typename T>
const Engine::Template* RegisterBox(bool screenSpaceCamera = false) {
    return Vantix::Features::RegisterBoxTemplate<T>([screenSpaceCamera](Engine::Transform* parent) {
        Engine::Canvas* canvas = Engine::UI::NewCanvas(Vantix::Features::ShortTypeName<T>(), 0, parent);
        T* box = canvas->gameObject()->template AddComponent<T>();
        box->canvas = canvas;
        box->orderInLayer = 7;
        box->screenSpaceCamera = screenSpaceCamera;
        box->planeDistance = 5;
        return canvas->gameObject();
    });
}

class ScreenFrameworkTest : public Testing::WorldFixture {
protected:
    void SetUp() override {
        WorldFixture::SetUp();
        // Must come before RegisterBox, which it would otherwise undo; it also removes templates
        // left by earlier tests.
        Engine::Resources::UnregisterAllTemplates();
        block = RegisterBox<BlockBox>();
        Engine::SceneManager::RegisterScene(0, "Home", [] { Engine::GameObject::Create("home"); });
        Engine::SceneManager::RegisterScene(1, "Play", [] { Engine::GameObject::Create("play"); });
        Engine::SceneManager::LoadScene(0);
        Frames(1);
    }
    // The pool counts its queued objects per template, so this pointer is the key for the count
    // checks.
    const Engine::Template* block = nullptr;
};

TEST_F(ScreenFrameworkTest, BoxTemplatesLiveUnderTheShortTypeName) {
    EXPECT_EQ(Vantix::Features::ShortTypeName<BlockBox>(), "BlockBox");
    EXPECT_EQ(block, Engine::Resources::FindTemplate("Feature Boxs/BlockBox"));
}

// The registry's lifecycle of one box type: open, close, reopen in place, scene unload, new box.
TEST_F(ScreenFrameworkTest, LifecycleReopensTheSameBoxUntilItsSceneUnloads) {
    BlockBox* box = ScreenManager::OpenScreen<BlockBox>();
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(box->gameObject()->activeSelf());
    EXPECT_EQ(box->gameObject()->scene(), Engine::SceneManager::GetSceneByBuildIndex(0));
    // Opening an open screen returns it and does nothing more: opens stays at 1.
    EXPECT_EQ(ScreenManager::OpenScreen<BlockBox>(), box);
    EXPECT_EQ(box->awakes, 1);
    EXPECT_EQ(box->opens, 1);

    ScreenManager::CloseScreen<BlockBox>();
    EXPECT_FALSE(box->gameObject()->activeSelf());
    EXPECT_EQ(box->closes, 1);
    EXPECT_EQ(ScreenManager::GetScreen<BlockBox>(), box) << "a closed box is still the registered one";
    // The closed box is held twice, queued in the pool and still known to the registry.
    EXPECT_EQ(ThePool::GetStackCount(block), 1);

    EXPECT_EQ(ScreenManager::OpenScreen<BlockBox>(), box);
    EXPECT_TRUE(box->gameObject()->activeSelf());
    EXPECT_EQ(box->opens, 2);
    EXPECT_EQ(box->awakes, 1);

    // Closing through the box itself has the same effect as closing through the manager.
    box->Close();
    EXPECT_EQ(box->closes, 2);
    EXPECT_EQ(ScreenManager::OpenScreen<BlockBox>(), box);

    // The box is open again in scene 0, so loading scene 1 destroys it and the registry must
    // forget it. From here on the old pointer may not be used.
    Engine::SceneManager::LoadScene(1);
    Frames(2);
    EXPECT_EQ(ScreenManager::GetScreen<BlockBox>(), nullptr);
    BlockBox* fresh = ScreenManager::OpenScreen<BlockBox>();
    ASSERT_NE(fresh, nullptr);
    // A count of 1 on the new object shows that it woke for the first time and was not taken from
    // the pool.
    EXPECT_EQ(fresh->awakes, 1);
    EXPECT_EQ(fresh->gameObject()->scene(), Engine::SceneManager::GetSceneByBuildIndex(1));
    EXPECT_EQ(ScreenManager::GetScreen<BlockBox>(), fresh);
}

// Reopened in place, a box leaves its pool's queue: the next spawn of its template makes a new
// object instead of handing out the open screen, and closing it again queues it once.
TEST_F(ScreenFrameworkTest, ReopenedBoxLeavesThePoolQueue) {
    BlockBox* box = ScreenManager::OpenScreen<BlockBox>();
    ScreenManager::CloseScreen<BlockBox>();
    ScreenManager::OpenScreen<BlockBox>();
    // If the box were still queued here, Create below would hand out the screen that is already
    // open.
    EXPECT_EQ(ThePool::GetStackCount(block), 0);

    BlockBox* other = FeatureBox<BlockBox>::Create();
    ASSERT_NE(other, nullptr);
    EXPECT_NE(other, box);
    EXPECT_EQ(ScreenManager::GetScreen<BlockBox>(), box) << "Create alone does not register";

    ScreenManager::CloseScreen<BlockBox>();
    EXPECT_EQ(ThePool::GetStackCount(block), 1);
    // The other box is still in use, so the only queued object is the one just closed.
    EXPECT_EQ(FeatureBox<BlockBox>::Create(), box) << "outside the registry a closed box is reused";
}

TEST_F(ScreenFrameworkTest, MissingTemplateYieldsNoBoxAndRegistersNothing) {
    Engine::LogCapture log;
    EXPECT_EQ(ScreenManager::OpenScreen<MissingBox>(), nullptr);
    EXPECT_EQ(ScreenManager::GetScreen<MissingBox>(), nullptr);
    // Closing a type that was never registered must do nothing.
    ScreenManager::CloseScreen<MissingBox>();
    EXPECT_EQ(FeatureBox<MissingBox>::Create("Feature Boxs/Nowhere"), nullptr);
    EXPECT_GE(log.Count("Feature Boxs/MissingBox"), 1);
}

TEST_F(ScreenFrameworkTest, TemplateWithoutItsBoxSpawnsNothingThatStaysOpen) {
    // The layout succeeds but yields an object without the box component, which is a different
    // failure from a missing template.
    const Engine::Template* wrong = Engine::Resources::RegisterTemplate(
        "Feature Boxs/CameraBox",
        [](Engine::Transform* parent) { return Engine::GameObject::Create("plain", parent); });
    Engine::LogCapture log;
    EXPECT_EQ(ScreenManager::OpenScreen<CameraBox>(), nullptr);
    EXPECT_EQ(log.Count("has no CameraBox"), 1);
    EXPECT_EQ(ThePool::GetStackCount(wrong), 1) << "the stray object went back to its pool, inactive";
}

TEST_F(ScreenFrameworkTest, CanvasTakesOrderAndModeWhenTheBoxWakes) {
    // Registered here because SetUp provides only the BlockBox template.
    RegisterBox<CameraBox>(true);
    BlockBox* overlay = ScreenManager::OpenScreen<BlockBox>();
    CameraBox* camera = ScreenManager::OpenScreen<CameraBox>();
    ASSERT_TRUE(overlay && camera);
    EXPECT_EQ(overlay->canvas->renderMode, Engine::RenderMode::ScreenSpaceOverlay);
    EXPECT_EQ(overlay->canvas->sortingOrder, 7);
    EXPECT_EQ(camera->canvas->renderMode, Engine::RenderMode::ScreenSpaceCamera);
    EXPECT_EQ(camera->canvas->planeDistance, 5);
    EXPECT_EQ(camera->canvas->sortingOrder, 7);

    // After waking, the order is no longer read from orderInLayer; this call changes the canvas
    // directly.
    overlay->ChangeSortOrder(12);
    EXPECT_EQ(overlay->canvas->sortingOrder, 12);
}

TEST_F(ScreenFrameworkTest, CloseAnimationWithoutAnAnimationLeavesTheBoxOpen) {
    BlockBox* box = ScreenManager::OpenScreen<BlockBox>();
    box->CloseAnimation();
    // The flag alone is not enough: no UIAnimation is assigned, so the second call has nothing to
    // play either. Neither call may fall back to closing at once.
    box->hasAnimation = true;
    box->CloseAnimation();
    Frames(2);
    EXPECT_TRUE(box->gameObject()->activeSelf());
    EXPECT_EQ(box->closes, 0);
}

}  // namespace
