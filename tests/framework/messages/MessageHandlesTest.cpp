/*
 * Checks two message tables addressed by text ids, and the dictionary template MatchMaker.
 * ThePostman keeps one handler per id and matches its argument type on sending; TheLibrarian keeps
 * several named actions per id and runs them in order. In both, a registration may name an owner
 * and ends with it, which the scene test follows through loading, replacing and unloading.
 * Handlers note their calls in local variables or in one shared list.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "framework/messages/ThePostman.h"
#include "framework/singletons/MatchMaker.h"
#include "framework/singletons/TheLibrarian.h"
#include "tests/support/WorldFixture.h"

namespace {

using Vantix::GlobalHandle::MatchMaker;
using Vantix::GlobalHandle::TheLibrarian;
using Vantix::GlobalHandle::ThePostman;

// Global because the controllers are created by scene builders that cannot see the fixture. It
// outlives a test, so SetUp empties it.
std::vector<std::string> g_calls;

// Registers "Update Pen Ingame" at start, as both play controllers do.
class PlayController : public Engine::Behaviour {
public:
    std::string mode;
    // Registration waits for Start because the scene builder sets mode only after AddComponent has
    // returned, and mode is needed here as a name.
    void Start() override {
        ThePostman::Register(
            "Update Pen Ingame", [this] { g_calls.push_back(mode); }, this);
        // The mode is the action's name, so two controllers keep separate entries under "Money",
        // while under the postman's id the later one replaces the earlier.
        TheLibrarian::Register(
            "Money", mode, [this] { g_calls.push_back(mode + " money"); }, this);
    }
};

class MessageHandlesTest : public Testing::WorldFixture {
protected:
    void SetUp() override {
        WorldFixture::SetUp();
        g_calls.clear();
        auto scene = [](const char* mode) {
            // Only the pointer is captured; that works because the modes passed in are string
            // literals, which last for the whole program.
            return [mode] { Engine::GameObject::Create(mode)->AddComponent<PlayController>()->mode = mode; };
        };
        Engine::SceneManager::RegisterScene(0, "Home", [] { Engine::GameObject::Create("home"); });
        Engine::SceneManager::RegisterScene(1, "Classic", scene("classic"));
        Engine::SceneManager::RegisterScene(2, "Challenge", scene("challenge"));
    }
};

TEST_F(MessageHandlesTest, LatestRegistrationWinsAndGetsTheValue) {
    std::vector<int> first, second;
    ThePostman::Register("Preview Pen", [&](int i) { first.push_back(i); });
    ThePostman::Register("Preview Pen", [&](int i) { second.push_back(i); });
    ThePostman::Execute("Preview Pen", 3);
    EXPECT_TRUE(first.empty());
    EXPECT_EQ(second, std::vector<int>{3});
    // Replacing a handler leaves one entry, not two of which the newer is preferred.
    EXPECT_EQ(ThePostman::Count(), 1);
    EXPECT_EQ(ThePostman::Keys(), std::vector<std::string>{"Preview Pen"});
}

// No conversion takes place between sender and handler: an int does not reach a float handler, and
// a handler without arguments is not called when a value is sent. A string literal does reach a
// handler taking std::string.
TEST_F(MessageHandlesTest, ExecuteReachesOnlyAHandlerOfTheSameArgumentType) {
    int calls = 0;
    auto none = [&] { ++calls; };
    auto takesInt = [&](int) { ++calls; };
    // Wrong text adds 100 instead of 1, so a garbled argument cannot pass for a correct call.
    auto takesText = [&](const std::string& s) { calls += s == "text" ? 1 : 100; };
    auto takesFloat = [&](float) { ++calls; };
    struct Case {
        const char* name;
        std::function<void()> registerIt;
        std::function<void()> send;
        int expected;
    } cases[] = {
        {"none, sent none", [&] { ThePostman::Register("id", none); }, [] { ThePostman::Execute("id"); }, 1},
        {"none, sent int", [&] { ThePostman::Register("id", none); }, [] { ThePostman::Execute("id", 3); },
         0},
        {"int, sent none", [&] { ThePostman::Register("id", takesInt); }, [] { ThePostman::Execute("id"); },
         0},
        {"int, sent int", [&] { ThePostman::Register("id", takesInt); }, [] { ThePostman::Execute("id", 3); },
         1},
        {"int, sent text", [&] { ThePostman::Register("id", takesInt); },
         [] { ThePostman::Execute("id", "3"); }, 0},
        {"float, sent int", [&] { ThePostman::Register("id", takesFloat); },
         [] { ThePostman::Execute("id", 3); }, 0},
        {"text, sent a literal", [&] { ThePostman::Register("id", takesText); },
         [] { ThePostman::Execute("id", "text"); }, 1},
        {"missing id", [] {}, [] { ThePostman::Execute("id", 3); }, 0},
    };
    for (const auto& c : cases) {
        // Without this the missing-id case would still find the handler of the case before it.
        ThePostman::Clear();
        calls = 0;
        c.registerIt();
        c.send();
        EXPECT_EQ(calls, c.expected) << c.name;
    }
}

TEST_F(MessageHandlesTest, UnRegisterAndClearRemoveIds) {
    ThePostman::Register("a", [] {});
    ThePostman::Register("b", [](int) {});
    ThePostman::UnRegister("a");
    // Removing an unknown id does nothing and leaves the other entries alone.
    ThePostman::UnRegister("missing");
    EXPECT_FALSE(ThePostman::HasKey("a"));
    EXPECT_TRUE(ThePostman::HasKey("b"));
    ThePostman::Clear();
    EXPECT_EQ(ThePostman::Count(), 0);
}

// When the classic scene goes, only registrations still held by its controller may end. Removing
// by id alone would also take away the challenge handler that now sits under the same id.
TEST_F(MessageHandlesTest, ADestroyedOwnersRegistrationsEndUnlessReplaced) {
    Engine::SceneManager::LoadScene(1);
    Frames(2);
    Engine::SceneManager::LoadScene(2, Engine::LoadSceneMode::Additive);
    Frames(2);
    // The challenge controller replaced the classic one's handler before the classic scene goes.
    Engine::SceneManager::UnloadSceneAsync(1);
    Frames(2);
    ThePostman::Execute("Update Pen Ingame");
    TheLibrarian::Execute("Money");
    // The classic "Money" action was never replaced, as its name differs; it is absent here
    // because its owner was destroyed.
    EXPECT_EQ(g_calls, (std::vector<std::string>{"challenge", "challenge money"}));

    Engine::SceneManager::LoadScene(0);
    Frames(2);
    // Emptied after the home scene has loaded, so anything found below comes from a handler that
    // outlived its scene.
    g_calls.clear();
    EXPECT_FALSE(ThePostman::HasKey("Update Pen Ingame"));
    ThePostman::Execute("Update Pen Ingame");
    TheLibrarian::ExecuteAll();
    EXPECT_TRUE(g_calls.empty());
}

// Removes its registration when destroyed, as a screen's destroy hook would.
class SelfDestroying : public Engine::Behaviour {
public:
    void OnDestroy() override {
        ThePostman::UnRegister("Close");
        TheLibrarian::UnRegister("Close");
    }
};

TEST_F(MessageHandlesTest, AHandlerThatDestroysItsOwnerKeepsRunningSafely) {
    auto* owner = Engine::GameObject::Create("box")->AddComponent<SelfDestroying>();
    std::string seen;
    // The 64 characters are too long for the usual in-object string buffer, so the label has heap
    // memory of its own that would be freed along with the handler if Execute did not keep the
    // handler alive during the call.
    auto handler = [owner, &seen, label = std::string(64, 'x')] {
        Engine::Object::DestroyImmediate(owner->gameObject());
        seen = label;  // the handler's own state must outlive its removal
    };
    ThePostman::Register("Close", handler, owner);
    ThePostman::Execute("Close");
    EXPECT_EQ(seen, std::string(64, 'x'));
    EXPECT_FALSE(ThePostman::HasKey("Close"));

    owner = Engine::GameObject::Create("box")->AddComponent<SelfDestroying>();
    seen.clear();
    TheLibrarian::Register("Close", "box", handler, owner);
    TheLibrarian::Execute("Close");
    EXPECT_EQ(seen, std::string(64, 'x'));
}

TEST_F(MessageHandlesTest, LibrarianRunsActionsInRegistrationOrder) {
    std::vector<std::string> order;
    TheLibrarian::Execute("Money");  // nothing registered: nothing happens
    TheLibrarian::Register("Money", "HomeBox", [&] { order.push_back("home"); });
    TheLibrarian::Register("Money", "ShopBox", [&] { order.push_back("shop"); });
    TheLibrarian::Register("Money", "HomeBox", [&] { order.push_back("home 2"); });
    TheLibrarian::Register("Gems", "HomeBox", [&] { order.push_back("gems"); });
    TheLibrarian::Execute("Money");
    // Registering a name again replaces its action but keeps its place, so "home 2" still comes
    // before "shop".
    EXPECT_EQ(order, (std::vector<std::string>{"home 2", "shop"}));

    order.clear();
    TheLibrarian::UnRegister("Money", "ShopBox");
    TheLibrarian::ExecuteAll();
    // ExecuteAll runs the actions of all ids; with the shop entry removed by name, one is left
    // under each id.
    EXPECT_EQ(order, (std::vector<std::string>{"home 2", "gems"}));

    order.clear();
    TheLibrarian::UnRegister("Money");
    TheLibrarian::Execute("Money");
    EXPECT_TRUE(order.empty());
}

// The dictionary is static and separate for each pair of key and value types, so the string-keyed
// one and the pointer-keyed one below do not affect each other.
TEST(MatchMaker, MakesItsDictionaryOnFirstUse) {
    using Book = MatchMaker<std::string, int>;
    EXPECT_TRUE(Book::DictionaryIsNull());
    EXPECT_EQ(Book::Count(), 0);
    EXPECT_FALSE(Book::Keys());
    EXPECT_FALSE(Book::GetValue("a"));
    Book::Add("a", 1);
    Book::Add("a", 2);
    Book::Add("b", 3);
    EXPECT_EQ(Book::GetValue("a"), 2);
    EXPECT_EQ(*Book::Keys(), (std::vector<std::string>{"a", "b"}));
    Book::Remove("b");
    Book::Clear();
    // Clear empties the dictionary but keeps it; only Delete brings back the null state the test
    // began with.
    EXPECT_FALSE(Book::DictionaryIsNull());
    Book::Delete();
    EXPECT_TRUE(Book::DictionaryIsNull());

    int target = 0;
    MatchMaker<int*, int>::Add(nullptr, 1);
    MatchMaker<int*, int>::Add(&target, 1);
    // The null key was ignored, which leaves just the entry for target.
    EXPECT_EQ((MatchMaker<int*, int>::Count()), 1);
}

}  // namespace
