/*
 * Checks how the manager queues pushes and pops and keeps the popup stack, the cache of used
 * popups and the sorting orders in step. A show or hide call queues its work and returns at once;
 * the routines then run one after another over the next frames. The tests therefore read the queue
 * right after a call and the stack after Settle. Orders start at 10, and popupOrder holds the next
 * one to hand out.
 */
#include <typeindex>

#include "engine/base/Log.h"
#include "engine/core/World.h"
#include "tests/framework/popups/PopupFixture.h"

namespace {

using Testing::PlainPopup;
using Testing::PopupA;
using Testing::PopupB;
using Testing::PopupC;

class UIManagerTest : public Testing::PopupFixture {
protected:
    // Enough for several queued routines, as the counting popups take one frame each by default.
    void Settle() { Frames(10); }
    // Pushes A then B and lets both finish: the stack is [B, A].
    void PushAThenB() {
        Ui().ShowPopup("Test/A");
        Ui().ShowPopup("Test/B");
        Settle();
    }
    // The top of the stack comes first.
    static std::vector<BasePopup*> Stack() {
        std::vector<BasePopup*> out;
        for (const auto& p : Ui().GetUIScreens()) out.push_back(p.Get());
        return out;
    }
};

TEST_F(UIManagerTest, TwoShowsInAFrame_TheSecondWaitsForTheFirstPushToEnd) {
    Ui().ShowPopup("test/a");  // paths are looked up in any case
    Ui().ShowPopup("Test/B");
    // The current screen follows the latest request, even though nothing has been pushed yet.
    EXPECT_EQ(Ui().CurrentScreen(), "Test/B");
    Frames(1);
    ASSERT_NE(Shown<PopupA>(), nullptr);
    EXPECT_TRUE(Ui().isScreenBusy);
    // B is not even created until A's push is over.
    EXPECT_EQ(Shown<PopupB>(), nullptr);
    Frames(1);
    EXPECT_EQ(Shown<PopupB>(), nullptr);  // A's routine ends this frame
    Settle();
    ASSERT_NE(Shown<PopupB>(), nullptr);
    EXPECT_EQ(Stack(), (std::vector<BasePopup*>{Shown<PopupB>(), Shown<PopupA>()}));
    EXPECT_EQ(SortingOrder(Shown<PopupA>()), 10);
    EXPECT_EQ(SortingOrder(Shown<PopupB>()), 11);
    // A took 10 and B took 11, which leaves 12 for the next popup.
    EXPECT_EQ(Ui().popupOrder, 12);
    EXPECT_FALSE(Ui().isScreenBusy);
}

TEST_F(UIManagerTest, TwoHidesInARow_PopTheTopAndTheOneUnderIt) {
    PushAThenB();
    EXPECT_EQ(Ui().HidePopup(), Shown<PopupB>());
    EXPECT_EQ(Ui().CurrentScreen(), "");
    // Each hide passes over popups whose pop is already due, so the second call reaches A before B
    // has gone. The third finds nothing left and queues nothing.
    EXPECT_EQ(Ui().HidePopup(), Shown<PopupA>());
    EXPECT_EQ(Ui().HidePopup(), nullptr);
    EXPECT_EQ(Ui().queue.size(), 2u);
    Settle();
    EXPECT_TRUE(Stack().empty());
    EXPECT_FALSE(Shown<PopupA>()->gameObject()->activeSelf());  // kept for reuse
    EXPECT_EQ(Shown<PopupA>()->pops, 1);
    EXPECT_EQ(Shown<PopupB>()->pops, 1);
    // Each of the two pops gave one order back: 12, 11, 10.
    EXPECT_EQ(Ui().popupOrder, 10);
}

TEST_F(UIManagerTest, HideByType_NeverPushedDoesNothingCachedButUnstackedPopsEverything) {
    PushAThenB();
    EXPECT_EQ(Ui().HidePopup<PopupC>(), nullptr);
    EXPECT_TRUE(Ui().queue.empty());

    Ui().ShowPopup("Test/C");
    Settle();
    Ui().HidePopup();  // C popped, still cached
    Settle();
    ASSERT_EQ(Stack().size(), 2u);
    // C is cached but not on the stack, so no popup matches on the way down and both A and B are
    // popped, although the call returns null.
    EXPECT_EQ(Ui().HidePopup<PopupC>(), nullptr);
    Settle();
    EXPECT_TRUE(Stack().empty());

    PushAThenB();
    // Pops what lies above A and leaves A itself in place.
    Ui().HidePopupToScreen(std::type_index(typeid(PopupA)));
    Settle();
    EXPECT_EQ(Stack(), (std::vector<BasePopup*>{Shown<PopupA>()}));
}

TEST_F(UIManagerTest, CachedPopupBack_SameInstanceReactivatedOnTopWithFocusAndNewInfo) {
    PushAThenB();
    PopupB* b = Shown<PopupB>();
    Ui().HidePopup();
    Settle();
    // B's pop brought the next order back from 12 to 11, so A moves from 10 to 11 on this push.
    Ui().ShowPopup("Test/A");  // A on top again: no reorder, a new order, the push runs again
    Settle();
    EXPECT_EQ(Shown<PopupA>()->pushes, 2);
    EXPECT_EQ(SortingOrder(Shown<PopupA>()), 11);

    PopupInfo info;
    info.Add("arg", "second");
    // Taken before the push, because B has already been focused by the earlier one.
    const int focuses = b->focuses;
    Ui().ShowPopup("Test/B", std::move(info));
    Settle();
    EXPECT_EQ(Shown<PopupB>(), b);
    EXPECT_TRUE(b->gameObject()->activeSelf());
    EXPECT_GT(b->focuses, focuses);
    EXPECT_EQ(b->lastArg, "second");
    EXPECT_EQ(Stack().front(), b);
    // The search includes inactive objects, so a second copy hidden in the scene would be counted
    // too.
    EXPECT_EQ(Engine::World::Get().FindObjectsOfType<PopupB>(true).size(), 1u);
}

TEST_F(UIManagerTest, SortingOrder_WrapsAfterTheLastOrderAndOnlyCanvasPushesLowerItOnPop) {
    // One below the largest int. A takes it, and the counter then wraps to 10 instead of running
    // past the end of the range.
    Ui().popupOrder = 2147483646;
    PushAThenB();
    EXPECT_EQ(SortingOrder(Shown<PopupA>()), 2147483646);
    EXPECT_EQ(SortingOrder(Shown<PopupB>()), 10);
    EXPECT_EQ(Ui().popupOrder, 11);

    Ui().ShowPopup("Test/Plain");
    Settle();
    // A popup without a canvas takes no order, so its pop below must not give one back either.
    EXPECT_EQ(Ui().popupOrder, 11);
    // Drawn last among its siblings instead.
    Engine::Transform* plain = Shown<PlainPopup>()->transform();
    EXPECT_EQ(plain->GetSiblingIndex(),
              static_cast<int>(Engine::World::Get().ActiveScene()->rootCount()) - 1);
    Ui().HidePopup();
    Settle();
    EXPECT_EQ(Ui().popupOrder, 11);
}

TEST_F(UIManagerTest, PopupGoneWithItsScene_IsForgottenAndTheNextPushMakesANewOne) {
    PushAThenB();
    Engine::GameObject* canvas = Engine::UI::NewElement("SceneRoot", nullptr);
    Ui().SetCanvas(canvas);
    // The pop is still waiting when the scene change destroys its popup; the manager has to get
    // through it without staying busy.
    Ui().HidePopup();  // queued for B, which is about to go
    Engine::SceneManager::LoadScene(8);
    Frames(1);
    EXPECT_EQ(Ui().TopPopup(), nullptr);
    EXPECT_EQ(Ui().GetCanvas(), nullptr);
    Settle();
    EXPECT_FALSE(Ui().isScreenBusy);
    // An order is given back by a pop alone, and these popups went with their scene, so the
    // counter stays at 12.
    EXPECT_EQ(Ui().popupOrder, 12);  // nothing popped them

    Ui().SetCanvas(nullptr);
    Ui().ShowPopup("Test/A");
    Settle();
    PopupA* a = Shown<PopupA>();
    ASSERT_NE(a, nullptr);
    // A count of 1 shows that this is a new instance and not the old one pushed again.
    EXPECT_EQ(a->pushes, 1);
    EXPECT_EQ(a->gameObject()->scene(), Engine::World::Get().ActiveScene());
    EXPECT_EQ(Stack(), (std::vector<BasePopup*>{a}));
}

class FailingSetupPopup : public BasePopup {
public:
    // Fails while the popup is being created, before it can take its place on the stack.
    void Setup() override { throw std::runtime_error("setup went wrong"); }
};

TEST_F(UIManagerTest, ThrowingPush_IsLoggedAndTheStackGoesOn) {
    BasePopup::RegisterTemplate<FailingSetupPopup>("Test/Failing", [](Engine::Transform* parent) {
        Engine::GameObject* go = Engine::UI::NewElement("Failing", parent);
        go->AddComponent<FailingSetupPopup>();
        return go;
    });
    Engine::LogCapture log;
    Ui().ShowPopup("Test/Failing");
    Ui().ShowPopup("Test/A");
    Settle();
    ASSERT_NE(Shown<PopupA>(), nullptr);
    // The flag stays on the cached instance, so the next push of A throws after its first frame. B
    // is queued behind it and must still be pushed.
    Shown<PopupA>()->throwOnPush = true;
    Ui().HidePopup();
    Ui().ShowPopup("Test/A");
    Ui().ShowPopup("Test/B");
    Frames(40);
    EXPECT_TRUE(log.Contains("push went wrong"));
    EXPECT_TRUE(log.Contains("UIManager - PushRoutine - setup went wrong"));
    // The popup whose setup failed is removed and not left in the scene.
    EXPECT_TRUE(Engine::World::Get().FindObjectsOfType<FailingSetupPopup>(true).empty());
    EXPECT_FALSE(Ui().isScreenBusy);
    ASSERT_NE(Shown<PopupB>(), nullptr);
    EXPECT_EQ(Shown<PopupB>()->pushes, 1);
}

TEST_F(UIManagerTest, TopMatchAfterTheCacheEmptied_ReusesTheShownPopup) {
    Ui().ShowPopup("Test/A");
    Settle();
    PopupA* a = Shown<PopupA>();
    Ui().SetCanvas(nullptr);  // empties the cache under the shown A
    // With the cache empty, A can be found just by looking at the top of the stack. Without that
    // look, a second A would be created over the first.
    Ui().ShowPopup("Test/A");
    Settle();
    EXPECT_EQ(Engine::World::Get().FindObjectsOfType<PopupA>(true).size(), 1u);
    EXPECT_EQ(Shown<PopupA>(), a);
    EXPECT_EQ(a->pushes, 2);
    Ui().HidePopup();
    Settle();
    EXPECT_FALSE(a->gameObject()->activeSelf());
}

TEST_F(UIManagerTest, CloseAndCloseScreen_PopThatPopupNotTheTop) {
    PushAThenB();
    PopupA* a = Shown<PopupA>();
    PopupB* b = Shown<PopupB>();
    // A lies under B, so popping the top instead would take the wrong popup.
    a->Close();
    a->CloseScreen();  // already due: nothing more
    EXPECT_EQ(Ui().queue.size(), 1u);
    // A is already due to go, which leaves B as the next popup to hide.
    EXPECT_EQ(Ui().GetNextUnpoppedPopup(), b);
    Settle();
    EXPECT_EQ(Stack(), (std::vector<BasePopup*>{b}));
    EXPECT_EQ(b->pops, 0);
}

TEST_F(UIManagerTest, MissingTemplates_AreLoggedAndNothingIsQueued) {
    // A template that builds an object without a popup on it, which gives a different error from a
    // path with no template at all.
    Engine::Resources::RegisterTemplate(
        "Test/NoPopup", [](Engine::Transform* parent) { return Engine::UI::NewElement("NoPopup", parent); });
    Engine::LogCapture log;
    Ui().ShowPopup("Test/A");
    Ui().ShowPopup("Test/Nothing");
    Ui().ShowPopup("Test/NoPopup");
    Ui().ShowPopup("");
    EXPECT_EQ(log.Count("UIManager - ShowPopup - obj null"), 1);
    EXPECT_EQ(log.Count("UIManager - ShowPopup - screen null"), 1);
    // No frame has run yet, so the valid push of A is still in the queue, and the failed calls
    // added nothing behind it.
    EXPECT_EQ(Ui().queue.size(), 1u);
    EXPECT_EQ(Ui().CurrentScreen(), "Test/A");
}

TEST_F(UIManagerTest, HideByName_PopsTheDeepestMatch) {
    PushAThenB();
    // Both popups match "Popup", and the lower one is chosen although B is on top.
    EXPECT_EQ(Ui().HidePopupByName("Popup"), Shown<PopupA>());
    EXPECT_EQ(Ui().HidePopupByName("Nothing such"), nullptr);
    Settle();
    EXPECT_EQ(Stack(), (std::vector<BasePopup*>{Shown<PopupB>()}));
}

TEST_F(UIManagerTest, LoadSceneWithTransitionButNoOverlay_WaitsTheDefaultAndKeepsItsCallback) {
    int loaded = 0;
    Ui().LoadScene(
        "OtherScene", [&] { ++loaded; }, true);
    // The scene must not load at 0.4 s and must have loaded by 0.7 s, so the wait applies even
    // with no overlay to play.
    Seconds(0.4f);
    EXPECT_EQ(loaded, 0);
    Seconds(0.3f);
    EXPECT_EQ(loaded, 1);
    EXPECT_EQ(Engine::World::Get().ActiveScene()->name, "OtherScene");
    Engine::SceneManager::LoadScene(7, Engine::LoadSceneMode::Additive);
    Frames(2);
    EXPECT_EQ(loaded, 2);  // kept for every later load
}

}  // namespace
