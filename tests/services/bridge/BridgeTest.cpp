/*
 * Drives the bridge component inside a fixture world and judges it by its log lines, the callbacks
 * it runs and the popup it raises. MakeBridge builds the component for each test. Tests then step
 * frames or seconds wherever the outcome arrives after the call, as with the notice and the
 * removal of a duplicate.
 */
#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/World.h"
#include "engine/ui/Label.h"
#include "framework/popups/NoticePopup.h"
#include "framework/popups/UIManager.h"
#include "framework/popups/layouts/PopupLayouts.h"
#include "services/bridge/Bridge.h"
#include "tests/support/WorldFixture.h"

namespace {

class BridgeTest : public Testing::WorldFixture {
protected:
    Bridge* MakeBridge(const char* name = "Bridge") {
        // The scope object lives until the return expression is done, so it spans both the
        // object's creation and AddComponent.
        Engine::World::ConstructionScope scope;
        return Engine::GameObject::Create(name)->AddComponent<Bridge>();
    }
};

TEST_F(BridgeTest, RewardVideo_AnswersAtOnceOrShowsTheNotice) {
    PopupLayouts::Register();
    Bridge* bridge = MakeBridge();
    std::vector<std::string> calls;
    {
        Engine::LogCapture log;
        bridge->ShowFbRewardVideoAds(
            "Hint", [&](bool ok) { calls.push_back(ok ? "completed true" : "completed false"); },
            [&] { calls.push_back("callback"); }, true);
        EXPECT_TRUE(log.Contains("Bridge ShowFbRewardVideoAds not webgl"));
        EXPECT_TRUE(log.Contains("ShowDebugInGame OnShowRewardVideoAds true"));
    }
    // No frame was stepped, so both ran inside the call itself, the completion ahead of the
    // callback.
    EXPECT_EQ(calls, (std::vector<std::string>{"completed true", "callback"}));

    calls.clear();
    bridge->ShowFbRewardVideoAds(
        "Hint", nullptr, [&] { calls.push_back("callback"); }, true);
    Frames(3);
    EXPECT_TRUE(calls.empty()) << "without a completion nothing runs before the notice is answered";
    auto* notice = UIManager::Instance()->GetScreen<NoticePopup>();
    ASSERT_NE(notice, nullptr);
    EXPECT_EQ(notice->titleText->text(), "NOTIFY");
    EXPECT_EQ(notice->messageText->text(), "Ads not ready. Try again later!");
    notice->OnClickButton();
    Seconds(0.5f);
    EXPECT_EQ(calls, (std::vector<std::string>{"callback"}));
}

TEST_F(BridgeTest, LoadedData_OnlyTwoPartsArePassedOn) {
    Bridge* bridge = MakeBridge();
    Engine::LogCapture log;
    bridge->OnLoadDataCompletely("a|b");
    EXPECT_TRUE(log.Contains("Brigde OnLoadDataCompletely a b"));
    bridge->OnLoadDataCompletely("a|b|c");
    EXPECT_TRUE(log.Contains("Brigde OnLoadDataCompletely Error data = a|b|c"));
    // The capture still holds the "a b" line from the first call, so the check looks for all three
    // parts joined.
    EXPECT_FALSE(log.Contains("Brigde OnLoadDataCompletely a b c"));
}

TEST_F(BridgeTest, SecondBridge_DestroysItselfAndTheFirstStays) {
    Bridge* first = MakeBridge("First");
    Frames(1);
    // An empty scene is loaded over the first bridge, so the instance found afterwards can only be
    // one that outlived the load.
    Engine::SceneManager::RegisterScene(7, "Later", [] {});
    Engine::SceneManager::LoadScene(7);
    Frames(2);
    ASSERT_EQ(Bridge::Instance(), first) << "the bridge survives scene loads";
    Bridge* second = MakeBridge("Second");
    // Taken while the second bridge is still alive; after the next frame its raw pointer must not
    // be used, whereas the Ref can be tested.
    Engine::Ref<Engine::GameObject> secondObject = second->gameObject();
    Frames(1);
    EXPECT_FALSE(secondObject) << "the later bridge's object is destroyed";
    EXPECT_EQ(Bridge::Instance(), first);
}

}  // namespace
