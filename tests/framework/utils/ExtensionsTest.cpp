/*
 * Exercises the extension helpers for numbers, colours, containers, scene objects and awaited
 * component actions, together with the subscribe and unsubscribe hooks of MessengerBehaviour. The
 * plain TEST cases work on local values and need no world. The TEST_F cases run in the fixture's
 * world, where Frames and Seconds move time on; deferred destruction, waits and start hooks have
 * no effect until one of them is called. The small components declared between the tests exist to
 * be found by type or to count the calls that reach them.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Resources.h"
#include "framework/messages/MessengerBehaviour.h"
#include "framework/tweens/SequenceExtensions.h"
#include "framework/utils/ColorExtensions.h"
#include "framework/utils/ComponentAsyncExtensions.h"
#include "framework/utils/ObjectTreeExtensions.h"
#include "framework/utils/PrimitiveExtensions.h"
#include "framework/utils/RandomSource.h"
#include "framework/utils/SceneObjectExtensions.h"
#include "tests/support/WorldFixture.h"

namespace {

using ExtensionsTest = Testing::WorldFixture;

TEST(PrimitiveExtensions, FloorToCutsTowardZero) {
    // The digit is the number of trailing decimal digits set to zero, so 1234 with 2 becomes 1200.
    // A negative value moves toward zero: -1234 gives -1200, not -1300. A negative digit gives 0,
    // and so does 12, since ten to the twelfth is larger than any int; 2000000000 with 9 still
    // fits and comes back unchanged.
    struct Case {
        int value, digit, expected;
    } cases[] = {{1234, 2, 1200}, {-1234, 2, -1200},           {99, 2, 0},         {-99, 2, 0}, {1234, -1, 0},
                 {1234, 0, 1234}, {2000000000, 9, 2000000000}, {2000000000, 12, 0}};
    for (const auto& c : cases)
        EXPECT_EQ(PrimitiveExtensions::FloorTo(c.value, c.digit), c.expected) << c.value;
    EXPECT_EQ(ColorExtensions::WithAlpha(Engine::Color::Red(), 0.5f), Engine::Color(1, 0, 0, 0.5f));
}

TEST(SequenceExtensions, ShorthandsLeaveOutOfRangeInputAlone) {
    std::map<std::string, int> dict;
    SequenceExtensions::AddOrUpdate(dict, "a", 1);
    // Adding under a key that exists replaces the value instead of throwing or keeping the first
    // one.
    SequenceExtensions::AddOrUpdate(dict, "a", 2);
    EXPECT_EQ(SequenceExtensions::GetOrDefault(dict, "a"), 2);
    // A missing key yields the value-initialised type, here 0.
    EXPECT_EQ(SequenceExtensions::GetOrDefault(dict, "b"), 0);

    std::vector<int> list{10, 20, 30};
    // For a list of ints the argument is a position. 3 is one past the end and -1 is before the
    // start; both return 0 and remove nothing.
    EXPECT_EQ(SequenceExtensions::GetAndRemove(list, 3), 0);
    EXPECT_EQ(SequenceExtensions::GetAndRemove(list, -1), 0);
    EXPECT_EQ(list.size(), 3u);
    EXPECT_EQ(SequenceExtensions::GetAndRemove(list, 1), 20);
    std::vector<std::string> names{"x", "y", "x"};
    // With a string the argument is the value to look for. Only the first match goes, so the
    // second "x" stays behind "y", and a value that is not found returns an empty string.
    EXPECT_EQ(SequenceExtensions::GetAndRemove(names, std::string("x")), "x");
    EXPECT_EQ(names, (std::vector<std::string>{"y", "x"}));
    EXPECT_EQ(SequenceExtensions::GetAndRemove(names, std::string("z")), "");

    int sum = 0;
    SequenceExtensions::ForEach(list, [&](int v) { sum += v; });
    // An empty std::function would throw when called, so ForEach has to skip it.
    SequenceExtensions::ForEach(list, std::function<void(int)>());
    // 20 was removed above, which leaves 10 + 30.
    EXPECT_EQ(sum, 40);
}

TEST(SequenceExtensions, RandomPicks) {
    // A fixed seed makes the picks, and so the counts below, the same on each run.
    Vantix::RandomSource::SetSeed(7);
    std::vector<int> values{1, 2, 3, 4, 5};
    for (int round = 0; round < 20; ++round) {
        // With factor 0 the elements after the first have no weight, so the first one is picked in
        // each round.
        EXPECT_EQ(SequenceExtensions::GetRandomWithReduceFactor(values, 0.0f), 1);
        int index = -1;
        // The optional pointer receives the position of the pick; it must match the returned
        // value.
        int v = SequenceExtensions::GetRandom(values, &index);
        EXPECT_EQ(values[index], v);
    }
    std::set<int> picked;
    // The set drops duplicates, so five entries prove that the five picks were distinct.
    for (int v : SequenceExtensions::GetRandom(values, 5)) picked.insert(v);
    EXPECT_EQ(picked.size(), 5u);
    auto tooMany = SequenceExtensions::GetRandom(values, 6);
    // Asking for more elements than there are does not fail at the call above but when iteration
    // starts, so only begin() stands inside the check.
    EXPECT_THROW(tooMany.begin(), std::logic_error);
    EXPECT_EQ(SequenceExtensions::GetRandomOrDefault(std::vector<int>{}), 0);

    // Factor 1 weighs all alike.
    std::map<int, int> counts;
    // 5000 draws over five values should give about 1000 each. The standard deviation is near 28,
    // so a tolerance of 150 leaves ample room for chance while still catching uneven weights.
    for (int i = 0; i < 5000; ++i) ++counts[SequenceExtensions::GetRandomWithReduceFactor(values, 1.0f)];
    for (int v : values) EXPECT_NEAR(counts[v], 1000, 150) << v;
}

TEST_F(ExtensionsTest, ChangeLayerReachesInactiveDescendants) {
    auto* root = Engine::GameObject::Create("root");
    auto* child = Engine::GameObject::Create("child", root->transform());
    auto* grandchild = Engine::GameObject::Create("grandchild", child->transform());
    // This takes the grandchild out of the active hierarchy too, so a walk that skips inactive
    // objects would miss both.
    child->SetActive(false);
    SceneObjectExtensions::ChangeLayer(root, 5);
    EXPECT_EQ(root->layer, 5);
    EXPECT_EQ(grandchild->layer, 5);
}

TEST_F(ExtensionsTest, DestroyChildrenEmptiesTheListAtTheEndOfTheFrame) {
    auto* list = Engine::GameObject::Create("list");
    for (int i = 0; i < 3; ++i) Engine::GameObject::Create("item", list->transform());
    ObjectTreeExtensions::DestroyChildren(list);
    // Destruction is deferred: the children still count until the frame ends, and code that runs
    // in the same frame must expect to see them.
    EXPECT_EQ(list->transform()->childCount(), 3);
    Frames(1);
    EXPECT_EQ(list->transform()->childCount(), 0);
    Engine::GameObject::Create("item", list->transform());
    // The immediate form empties the list within the call, so no frame is needed before the check.
    ObjectTreeExtensions::DestroyChildrenImmediate(list);
    EXPECT_EQ(list->transform()->childCount(), 0);
}

// Has no behaviour of its own; it gives the copies a component that can be looked up by type.
class Marker : public Engine::Behaviour {};

TEST_F(ExtensionsTest, InstantiateAsChildKeepsTheSourcesLocalPlacement) {
    const Engine::Template* item = Engine::Resources::RegisterTemplate("Item", [](Engine::Transform* parent) {
        auto* go = Engine::GameObject::Create("Item", parent);
        go->AddComponent<Marker>();
        return go;
    });
    Engine::GameObject* source = Engine::Instantiate(item);
    source->transform()->SetLocalPosition({1, 2, 0});
    source->transform()->SetLocalScale({2, 2, 1});
    auto* parent = Engine::GameObject::Create("parent");
    // The offset separates local from world placement: a copy that kept its world position would
    // end up at local x = 1 - 10 = -9 instead of 1.
    parent->transform()->SetPosition({10, 0, 0});

    Engine::GameObject* copy = SceneObjectExtensions::InstantiateAsChild(parent, source);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->transform()->parent(), parent->transform());
    EXPECT_EQ(copy->transform()->localPosition(), Engine::Vector3(1, 2, 0));
    EXPECT_EQ(copy->transform()->localScale(), Engine::Vector3(2, 2, 1));

    // Passing a component copies its whole object and returns the matching component on the copy,
    // not the one on the source.
    Marker* marker =
        SceneObjectExtensions::InstantiateAsChild(parent->transform(), source->GetComponent<Marker>());
    ASSERT_NE(marker, nullptr);
    EXPECT_NE(marker, source->GetComponent<Marker>());

    // The static type is only Object here, so the helper must go by the runtime type to hand back
    // a Marker. The argument is itself a copy, which shows that copies can be copied again.
    Engine::Object* any =
        SceneObjectExtensions::InstantiateAsChild(parent, static_cast<Engine::Object*>(marker));
    EXPECT_NE(dynamic_cast<Marker*>(any), nullptr);

    Engine::LogCapture log;
    // This object was created directly and not from a template, so there is nothing to copy it
    // from: the result is null and one message is logged.
    EXPECT_EQ(SceneObjectExtensions::InstantiateAsChild(parent, Engine::GameObject::Create("plain")),
              nullptr);
    EXPECT_EQ(log.Count("cannot be copied"), 1);
}

class Splash : public Engine::Behaviour {
public:
    int steps = 0;
};

TEST_F(ExtensionsTest, WaitsRunTheirActionEvenAfterTheComponentDied) {
    // The waits below start on a live component and outlast it.
    auto* splash = Engine::GameObject::Create("splash")->AddComponent<Splash>();
    int plain = 0, seenNull = 0, seenLive = 0;
    ComponentAsyncExtensions::InvokeAsyncFrame(
        splash, [&] { ++plain; }, 2);
    // This form passes the component to the action, or null once it has been destroyed, so the
    // action must test the pointer before using it.
    ComponentAsyncExtensions::InvokeAsyncFrame(
        splash, std::function<void(Splash*)>([&](Splash* self) { self ? ++seenLive : ++seenNull; }), 2);
    ComponentAsyncExtensions::InvokeAsyncSeconds(splash, std::function<void(Splash*)>([&](Splash* self) {
                                                     if (self) ++self->steps;
                                                 }),
                                                 1);
    Engine::Object::Destroy(splash->gameObject());
    // Three frames cover both the deferred destruction and the two-frame waits. The actions write
    // to this test's locals, so they have to run before it returns.
    Frames(3);
    EXPECT_EQ(plain, 1);
    EXPECT_EQ(seenNull, 1);
    EXPECT_EQ(seenLive, 0);
    Seconds(1.1f);  // reaches only a null component: nothing to touch

    auto* live = Engine::GameObject::Create("live")->AddComponent<Splash>();
    ComponentAsyncExtensions::InvokeAsyncPhysicsStep(
        live, std::function<void(Splash*)>([](Splash* s) { ++s->steps; }));
    Seconds(0.05f);
    // Exactly one step: the action runs once and does not repeat on later physics steps.
    EXPECT_EQ(live->steps, 1);
}

// The coroutine keeps raw pointers across its suspension, so flag and done must outlive it.
Engine::Task<> WaitForFlag(Splash* owner, const bool* flag, int* done) {
    co_await ComponentAsyncExtensions::WaitUntil(owner, [flag] { return *flag; });
    ++*done;
}

TEST_F(ExtensionsTest, WaitUntilCompletesAtTheFirstFrameThePredicateHolds) {
    auto* splash = Engine::GameObject::Create("splash")->AddComponent<Splash>();
    bool flag = false;
    int done = 0;
    // Nobody awaits the task, so the counter is the only sign that it got past the wait.
    WaitForFlag(splash, &flag, &done).Forget();
    Frames(3);
    EXPECT_EQ(done, 0);
    flag = true;
    Frames(1);
    EXPECT_EQ(done, 1);
    Engine::Task<> wait = ComponentAsyncExtensions::AsyncWaitSeconds(splash, 0.1f);
    // Still short of the 0.1 s asked for; the next call brings the total to 0.11 s.
    Seconds(0.05f);
    EXPECT_FALSE(wait.IsCompleted());
    Seconds(0.06f);
    EXPECT_TRUE(wait.IsCompleted());
}

class Subscriber : public Pindle::MessengerBehaviour {
public:
    // Static, because the removal count is read after the component is gone.
    static inline int added = 0, removed = 0;
    void AddListener() override { ++added; }
    void RemoveListener() override { ++removed; }
};

TEST_F(ExtensionsTest, MessengerSubscribesAtStartAndUnsubscribesWhenDestroyed) {
    auto* s = Engine::GameObject::Create("s")->AddComponent<Subscriber>();
    EXPECT_EQ(s->tranfSelf, s->transform());
    // Adding the component sets tranfSelf at once, but the subscription waits for the first frame.
    EXPECT_EQ(Subscriber::added, 0);
    Frames(1);
    EXPECT_EQ(Subscriber::added, 1);
    // The immediate destroy runs RemoveListener before it returns, so the count can be checked
    // without a frame.
    Engine::Object::DestroyImmediate(s->gameObject());
    EXPECT_EQ(Subscriber::removed, 1);
}

}  // namespace
