/*
 * Checks three ways to reach a shared object: Singleton creates its manager on first access,
 * SceneInstance holds the one that claimed the slot, and SingletonAsset looks its object up in
 * Resources. Small types record what happens to them, such as AdManager counting its OnInit calls.
 * The scenes registered in SetUp bring further copies in through scene loads, and Load runs a
 * frame before anything is checked. The static records outlive a test, so SetUp resets them.
 */
#include <gtest/gtest.h>

#include "engine/base/Log.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneManager.h"
#include "framework/singletons/SceneInstance.h"
#include "framework/singletons/Singleton.h"
#include "framework/singletons/SingletonAsset.h"
#include "tests/support/WorldFixture.h"

namespace Tavoro {
// The static count covers every copy, so an extra OnInit on a second object would show, while
// selfSeenInInit belongs to one object.
class AdManager : public Singleton<AdManager> {
public:
    static inline int inits = 0;
    int selfSeenInInit = 0;
    void OnInit() override {
        ++inits;
        // The lock is re-entrant and the instance is already stored.
        if (Instance() == this) ++selfSeenInInit;
    }
};
}  // namespace Tavoro

namespace {

// Supplies its own full name, which then replaces the one derived from the C++ type.
class Renamed : public Singleton<Renamed> {
public:
    static std::string_view FullTypeName() { return "Game.GDPRScript"; }
};

// Reads the manager in its own creation hook, before the manager's hook has run.
class EarlyCaller : public Engine::Behaviour {
public:
    // Static because the scene builder keeps no pointer to the component it adds.
    static inline Tavoro::AdManager* seen = nullptr;
    void Awake() override { seen = Tavoro::AdManager::Instance(); }
};

class SoundManager : public Engine::Behaviour {
public:
    static SoundManager* Instance() { return SceneInstance<SoundManager>::Get(); }
    // Claims the single slot on waking, and true asks for the object to be kept across scene
    // loads.
    void Awake() override { SceneInstance<SoundManager>::Claim(this, true); }
};

struct SpriteFactoryDataSO : SingletonAsset<SpriteFactoryDataSO> {
    int count = 0;
};
// The JSON library finds this through argument-dependent lookup, so it has to stay in the struct's
// namespace. A missing count reads as 0.
void from_json(const nlohmann::json& j, SpriteFactoryDataSO& s) {
    s.count = j.value("count", 0);
}

class SingletonTest : public Testing::WorldFixture {
protected:
    void SetUp() override {
        WorldFixture::SetUp();
        Tavoro::AdManager::inits = 0;
        EarlyCaller::seen = nullptr;
        Engine::SceneManager::RegisterScene(0, "Empty", [] { Engine::GameObject::Create("floor"); });
        Engine::SceneManager::RegisterScene(1, "WithManager", [] {
            Engine::GameObject::Create("scene manager")->AddComponent<Tavoro::AdManager>();
            Engine::GameObject::Create("sound")->AddComponent<SoundManager>();
        });
        // The caller is created before the manager so that its Awake runs first, while the
        // manager's own hook is still pending.
        Engine::SceneManager::RegisterScene(2, "EarlyCaller", [] {
            Engine::GameObject::Create("caller")->AddComponent<EarlyCaller>();
            Engine::GameObject::Create("scene manager")->AddComponent<Tavoro::AdManager>();
        });
    }
    void Load(int index) {
        Engine::SceneManager::LoadScene(index);
        Frames(1);
    }
};

TEST_F(SingletonTest, FirstAccessCreatesANamedManagerThatOutlivesSceneLoads) {
    Load(0);
    EXPECT_FALSE(Tavoro::AdManager::HasInstance());
    Tavoro::AdManager* first = Tavoro::AdManager::Instance();
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(Tavoro::AdManager::HasInstance());
    // A manager made on demand is named after its type, with :: written as a dot, plus a suffix.
    // One that came with a scene keeps its object's name.
    EXPECT_EQ(first->gameObject()->name, "Tavoro.AdManager (Singleton)");
    EXPECT_EQ(Tavoro::AdManager::inits, 1);
    EXPECT_EQ(first->selfSeenInInit, 1);
    for (int i = 0; i < 3; ++i) Load(0);
    EXPECT_EQ(Tavoro::AdManager::Instance(), first);
    EXPECT_EQ(Tavoro::AdManager::inits, 1);
}

TEST_F(SingletonTest, ASecondCopyInALaterSceneLosesItsObjectAndDoesNotInitAgain) {
    Tavoro::AdManager* first = Tavoro::AdManager::Instance();
    Load(1);
    EXPECT_EQ(Tavoro::AdManager::Instance(), first);
    EXPECT_EQ(Tavoro::AdManager::inits, 1);
    // The copy's whole game object goes, not just the component, so anything else on it is lost
    // too.
    EXPECT_EQ(Engine::GameObject::Find("scene manager"), nullptr);
}

TEST_F(SingletonTest, AManagerCarriedByASceneStartsWithItAndKeepsLiving) {
    EXPECT_FALSE(Tavoro::AdManager::HasInstance());
    Load(1);
    EXPECT_TRUE(Tavoro::AdManager::HasInstance());
    Tavoro::AdManager* fromScene = Tavoro::AdManager::Instance();
    EXPECT_EQ(fromScene->gameObject()->name, "scene manager");
    Load(0);
    EXPECT_EQ(Tavoro::AdManager::Instance(), fromScene);
    EXPECT_EQ(Tavoro::AdManager::inits, 1);
}

TEST_F(SingletonTest, AManagerFoundBeforeItsCreationHookStillInitsOnceAndSurvivesLoads) {
    Load(2);
    ASSERT_NE(EarlyCaller::seen, nullptr);
    EXPECT_EQ(EarlyCaller::seen->gameObject()->name, "scene manager");
    EXPECT_EQ(Tavoro::AdManager::inits, 1);
    // A Ref tests false once its object is destroyed, so it can show survival where a raw pointer
    // could not.
    Engine::Ref<Tavoro::AdManager> ref = EarlyCaller::seen;
    Load(0);
    EXPECT_TRUE(ref);
    EXPECT_EQ(Tavoro::AdManager::Instance(), ref.Get());
    EXPECT_EQ(Tavoro::AdManager::inits, 1);
}

TEST_F(SingletonTest, ADestroyedManagerIsReplacedAndInitialisedAgain) {
    Tavoro::AdManager* first = Tavoro::AdManager::Instance();
    Engine::Object::Destroy(first->gameObject());
    // Checked before a frame has run: a manager waiting to be destroyed no longer counts as the
    // instance.
    EXPECT_FALSE(Tavoro::AdManager::HasInstance());
    Frames(1);
    Tavoro::AdManager* second = Tavoro::AdManager::Instance();
    EXPECT_NE(second, nullptr);
    // The count shows that a new object was made. Comparing addresses would not, since freed
    // memory can be reused.
    EXPECT_EQ(Tavoro::AdManager::inits, 2);
}

TEST_F(SingletonTest, TypeNameFollowsTheDeclaredFullName) {
    EXPECT_EQ(Renamed::Instance()->gameObject()->name, "Game.GDPRScript (Singleton)");
    EXPECT_EQ(FullTypeName<Tavoro::AdManager>(), "Tavoro.AdManager");
}

TEST_F(SingletonTest, SceneInstanceKeepsTheFirstAndDestroysLaterCopies) {
    Load(1);
    SoundManager* first = SoundManager::Instance();
    ASSERT_NE(first, nullptr);
    auto* copy = Engine::GameObject::Create("second sound")->AddComponent<SoundManager>();
    // The mark is already set when AddComponent returns, because Awake makes its claim inside that
    // call.
    EXPECT_TRUE(copy->gameObject()->IsMarkedForDestroy());
    EXPECT_EQ(SoundManager::Instance(), first);
    Load(0);  // kept across loads when it asks for it
    EXPECT_EQ(SoundManager::Instance(), first);
    Engine::Object::DestroyImmediate(first->gameObject());
    // Unlike Singleton, SceneInstance creates nothing on access, so callers have to expect null.
    EXPECT_EQ(SoundManager::Instance(), nullptr);
}

TEST_F(SingletonTest, MissingAssetGivesNullAndIsTriedAgainOnEachAccess) {
    Engine::LogCapture log;
    EXPECT_EQ(SpriteFactoryDataSO::Instance(), nullptr);
    EXPECT_EQ(SpriteFactoryDataSO::Instance(), nullptr);
    // Two accesses log two lines because a failed lookup is not remembered. That is also why the
    // asset set below is found afterwards.
    EXPECT_EQ(log.Count("SingletonSO/SpriteFactoryDataSO"), 2);

    auto asset = std::make_shared<SpriteFactoryDataSO>();
    asset->count = 4;
    Engine::Resources::SetAsset("SingletonSO/SpriteFactoryDataSO", asset);
    EXPECT_EQ(SpriteFactoryDataSO::Instance(), asset);
    EXPECT_EQ(SpriteFactoryDataSO::Instance()->count, 4);
}

}  // namespace
