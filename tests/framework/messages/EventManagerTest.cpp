/*
 * Checks the event bus that links listeners and invokers by event name. A listener is stored under
 * its name and also handed to the invokers registered there, so an event can be raised by a
 * broadcast or by one invoker's CallEvent. Most tests register both sides, raise the event each
 * way and compare counts or recorded values. Keyed calls need Initialize first, which the fixture
 * does; the end-game list works without it.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "engine/core/GameObject.h"
#include "framework/messages/EventManager.h"
#include "framework/messages/EventManagerObject.h"
#include "tests/support/WorldFixture.h"

namespace {

class EventManagerTest : public Testing::WorldFixture {
protected:
    void SetUp() override {
        WorldFixture::SetUp();
        EventManager::Initialize();
        holder = Engine::GameObject::Create("invokers");
    }
    // Carries the invoker components, apart from the owners that tests destroy, so invokers
    // outlive those owners.
    Engine::GameObject* holder = nullptr;
};

// Uses no fixture because the fixture would initialize the manager; the world is reset by hand at
// both ends instead.
TEST(EventManagerBeforeInitialize, KeyedCallsThrowButTheEndGameListWorks) {
    Engine::World::Reset();
    ASSERT_FALSE(EventManager::IsInitial());
    auto* go = Engine::GameObject::Create("x");
    auto* normal = go->AddComponent<NormalEventInvoker>();
    auto* text = go->AddComponent<StringEventInvoker>();
    auto* general = go->AddComponent<GeneralEventInvoker>();
    // Each entry is one call wrapped for later, so the loop can expect std::out_of_range from
    // every one and report the index of the call that did not throw.
    std::vector<std::function<void()>> keyed = {
        [] { EventManager::AddListener(NormalEventName::GamePause, [] {}); },
        [] { EventManager::RemoveListener(NormalEventName::GamePause, 1); },
        [&] { EventManager::AddInvoker(NormalEventName::GamePause, normal); },
        [&] { EventManager::RemoveInvoker(NormalEventName::GamePause, normal); },
        [] { EventManager::BroadcastEvent(NormalEventName::GamePause); },
        [] { EventManager::AddListener(StringEventName::ChangePlayerName, [](const std::string&) {}); },
        [&] { EventManager::AddInvoker(StringEventName::ChangePlayerName, text); },
        [] { EventManager::BroadcastEvent(StringEventName::ChangePlayerName, "x"); },
        [] { EventManager::AddListener(GeneralEventName::NewHighScore, [](int) {}); },
        [&] { EventManager::AddInvoker(GeneralEventName::NewHighScore, general); },
        [&] { EventManager::RemoveInvoker(GeneralEventName::NewHighScore, general); },
        [] { EventManager::BroadcastEvent(GeneralEventName::NewHighScore, 5); },
    };
    for (size_t i = 0; i < keyed.size(); ++i) EXPECT_THROW(keyed[i](), std::out_of_range) << "call " << i;
    // The exception among the keyed calls: removing a text invoker before initialization is
    // quietly accepted.
    EXPECT_NO_THROW(EventManager::RemoveInvoker(StringEventName::GetPlayerName, text));

    int ends = 0;
    EventManager::AddEndGameListener([&](const EndGameData& d) { ends += d.isWin ? 1 : 0; });
    EndGameData won;
    won.isWin = true;
    EventManager::OnEndGame(won);
    EXPECT_EQ(ends, 1);
    // The end-game listener refers to the local variable ends, so the world is reset before that
    // variable goes away.
    Engine::World::Reset();
}

// AddInvoker hands the listeners already stored under the name to the new invoker, so the order in
// which the two sides register does not matter.
TEST_F(EventManagerTest, AnInvokerRegisteredLaterStillReachesEarlierListeners) {
    std::vector<std::string> names;
    EventManager::AddListener(StringEventName::ChangePlayerName,
                              [&](const std::string& n) { names.push_back(n); });
    auto* invoker = holder->AddComponent<StringEventInvoker>();
    Engine::LogCapture log;
    EventManager::AddInvoker(StringEventName::ChangePlayerName, invoker);
    EXPECT_EQ(log.Count("AddInvoker ChangePlayerName"), 1);
    invoker->CallEvent("Ada");
    EXPECT_EQ(names, std::vector<std::string>{"Ada"});
}

TEST_F(EventManagerTest, BroadcastReachesStoredListenersWithoutInvokersInOrder) {
    std::vector<int> order;
    EventManager::AddListener(NormalEventName::GamePause, [&] { order.push_back(1); });
    EventManager::AddListener(NormalEventName::GamePause, [&] { order.push_back(2); });
    // Registered under another name; a 99 in the result would mean that names share a list.
    EventManager::AddListener(NormalEventName::GameResume, [&] { order.push_back(99); });
    EventManager::BroadcastEvent(NormalEventName::GamePause);
    EXPECT_EQ(order, (std::vector<int>{1, 2}));
}

// One invoker gets the listeners as they are added, the other gets them on joining, so removal has
// to reach both of those and the stored list.
TEST_F(EventManagerTest, ARemovedListenerRunsNeitherOnBroadcastNorOnAnyInvoker) {
    int calls = 0;
    auto* before = holder->AddComponent<NormalEventInvoker>();
    EventManager::AddInvoker(NormalEventName::GoldChange, before);
    Vantix::ListenerId id = EventManager::AddListener(NormalEventName::GoldChange, [&] { ++calls; });
    Vantix::ListenerId twice = EventManager::AddListener(NormalEventName::GoldChange, [&] { calls += 10; });
    auto* after = holder->AddComponent<NormalEventInvoker>();
    EventManager::AddInvoker(NormalEventName::GoldChange, after);
    EventManager::RemoveListener(NormalEventName::GoldChange, id);
    EventManager::BroadcastEvent(NormalEventName::GoldChange);
    before->CallEvent();
    after->CallEvent();
    // The broadcast and the two invokers each add 10 from the remaining listener. Every place
    // where the removed one survived would add 1 more.
    EXPECT_EQ(calls, 30);
    EventManager::RemoveListener(NormalEventName::GoldChange, twice);
    EventManager::BroadcastEvent(NormalEventName::GoldChange);
    EXPECT_EQ(calls, 30);
}

// Removing an invoker only cuts it off from later additions. It keeps the first listener and
// raises 7 alone; had the second reached it, -7 would follow. The broadcast uses the stored list
// and so gives both 8 and -8.
TEST_F(EventManagerTest, ARemovedInvokerStillRaisesTheListenersItHolds) {
    std::vector<int> scores;
    auto* invoker = holder->AddComponent<GeneralEventInvoker>();
    EventManager::AddInvoker(GeneralEventName::NewHighScore, invoker);
    EventManager::AddListener(GeneralEventName::NewHighScore, [&](int s) { scores.push_back(s); });
    EventManager::RemoveInvoker(GeneralEventName::NewHighScore, invoker);
    EventManager::AddListener(GeneralEventName::NewHighScore, [&](int s) { scores.push_back(-s); });
    invoker->CallEvent(7);
    EventManager::BroadcastEvent(GeneralEventName::NewHighScore, 8);
    EXPECT_EQ(scores, (std::vector<int>{7, 8, -8}));
}

TEST_F(EventManagerTest, InitializeTwiceKeepsSubscriptions) {
    int calls = 0;
    EventManager::AddListener(NormalEventName::GetRemoteConfig, [&] { ++calls; });
    // Capturing starts after the fixture has initialized the manager, so both log lines come from
    // adding the component.
    Engine::LogCapture log;
    Engine::GameObject::Create("bus")->AddComponent<EventManagerObject>();
    EXPECT_EQ(log.Count("EventManager Initialize"), 1);
    EXPECT_EQ(log.Count("EventManager had initialled"), 1);
    EventManager::BroadcastEvent(NormalEventName::GetRemoteConfig);
    // A second initialization that rebuilt the tables would drop the listener and leave this at 0.
    EXPECT_EQ(calls, 1);
}

// Serves as a listener's owner: its registrations should end when it is destroyed, and the counter
// shows whether they still ran before that.
class Profile : public Engine::Behaviour {
public:
    int scores = 0;
};

TEST_F(EventManagerTest, AListenersRegistrationsEndWithItsOwner) {
    auto* invoker = holder->AddComponent<GeneralEventInvoker>();
    EventManager::AddInvoker(GeneralEventName::NewHighScore, invoker);
    auto* profile = Engine::GameObject::Create("profile")->AddComponent<Profile>();
    int survivors = 0;
    // The lambda holds a plain pointer to the profile. Passing the profile as owner as well is
    // what ends the registration before that pointer goes stale.
    EventManager::AddListener(
        GeneralEventName::NewHighScore, [profile](int) { ++profile->scores; }, profile);
    EventManager::AddListener(GeneralEventName::NewHighScore, [&](int) { ++survivors; });
    EventManager::AddEndGameListener([profile](const EndGameData&) { ++profile->scores; }, profile);
    invoker->CallEvent(1);
    EXPECT_EQ(profile->scores, 1);

    Engine::Object::Destroy(profile->gameObject());
    // Destroy takes effect at the end of a frame, so one has to pass before the owner is really
    // gone.
    Frames(1);
    invoker->CallEvent(2);
    EventManager::BroadcastEvent(GeneralEventName::NewHighScore, 3);
    EventManager::OnEndGame({});
    // The listener without an owner hears all three: two calls of the invoker and one broadcast.
    EXPECT_EQ(survivors, 3);
    // The ended registration is also taken off the invoker itself, not just skipped when it is
    // called.
    EXPECT_EQ(invoker->actions.Count(), 1);
}

TEST_F(EventManagerTest, ListenersMayChangeTheListWhileItIsBroadcast) {
    auto* owner = Engine::GameObject::Create("popup")->AddComponent<Profile>();
    int late = 0, ran = 0;
    EventManager::AddListener(
        StringEventName::UseAnItem,
        [owner, &late, &ran](const std::string&) {
            // The handler adds to the list and then removes its own entry by destroying its owner,
            // all while the broadcast walks that list. The second listener must still be reached,
            // giving 2. In the next broadcast this handler is gone, so ran grows by only 1.
            ++ran;
            EventManager::AddListener(StringEventName::UseAnItem, [&late](const std::string&) { ++late; });
            Engine::Object::DestroyImmediate(owner->gameObject());
        },
        owner);
    EventManager::AddListener(StringEventName::UseAnItem, [&](const std::string&) { ++ran; });
    EventManager::BroadcastEvent(StringEventName::UseAnItem, "key");
    EXPECT_EQ(ran, 2);
    EXPECT_EQ(late, 0);  // joins from the next broadcast
    EventManager::BroadcastEvent(StringEventName::UseAnItem, "key");
    EXPECT_EQ(ran, 3);
    EXPECT_EQ(late, 1);
}

// Argument types are matched when the event is sent, with const and reference ignored and a
// literal treated as a string. The first listener fits, the float one does not, and the broadcast
// stops there, so the last is never reached although it would fit.
TEST_F(EventManagerTest, ATypedListenerOfOtherValuesEndsTheBroadcastWithALogLine) {
    std::vector<std::string> got;
    EventManager::AddListener(GeneralEventName::BuyAnItem, [&](int id, const std::string& name) {
        got.push_back(std::to_string(id) + name);
    });
    EventManager::AddListener(GeneralEventName::BuyAnItem, [&](float) { got.push_back("float"); });
    EventManager::AddListener(GeneralEventName::BuyAnItem, [&](int, std::string) { got.push_back("last"); });
    Engine::LogCapture log;
    EventManager::BroadcastEvent(GeneralEventName::BuyAnItem, 3, "pen");
    EXPECT_EQ(got, std::vector<std::string>{"3pen"});
    EXPECT_EQ(log.Count("EventManager BuyAnItem: a listener taking (float) was sent (int, string)"), 1)
        << log.Lines().back();
}

}  // namespace
