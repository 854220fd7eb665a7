/*
 * Checks the bursts of icons that fly from a reward to a counter or rise and fade in place. The
 * manager takes a burst and its icons from the pool, animates them and gives them back when they
 * are done. Pooled icons stay under the manager as inactive objects, so a test can compare the
 * visible icons with all of them and still read where the finished ones ended. The random source
 * is seeded so that each run moves the same way.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIFactory.h"
#include "framework/pool/ThePool.h"
#include "framework/rewards/IconElement.h"
#include "framework/rewards/IconParticle.h"
#include "framework/rewards/IconParticleManager.h"
#include "framework/rewards/layouts/RewardLayouts.h"
#include "framework/utils/RandomSource.h"
#include "tests/support/WorldFixture.h"

namespace {

using Vantix::IconParticleManager;
using Vantix::Customs::TypeIconParticle;
namespace UI = Engine::UI;

// The manager's overlay over a screen with two marks: a reward low left, a counter high right.
class IconParticleTest : public Testing::WorldFixture {
protected:
    void SetUp() override {
        WorldFixture::SetUp();
        Vantix::RandomSource::SetSeed(3);
        Engine::Canvas::SetScreenSize(1080, 1920);
        RewardLayouts::Register();
        Engine::Instantiate(Engine::Resources::FindTemplate(RewardLayouts::ICON_PARTICLE_MANAGER));
        manager = IconParticleManager::Instance();
        // A fatal failure here keeps the test body from running, so no test uses a null manager.
        ASSERT_NE(manager, nullptr);
        Engine::Canvas* screen = UI::NewCanvas("screen", 0);
        from = Mark("from", screen, {-300, -400});
        to = Mark("to", screen, {300, 800});
    }
    // The position is an offset from the screen's centre, so {-300, -400} lies to the lower left
    // on the 1080x1920 screen.
    static Engine::RectTransform* Mark(const char* name, Engine::Canvas* canvas, Engine::Vector2 at) {
        Engine::GameObject* go = UI::NewElement(name, canvas->transform(), {80, 80});
        UI::Place(go, {0.5f, 0.5f}, at, {80, 80});
        return UI::Rect(go);
    }
    static const Engine::Template* Icons() {
        return Engine::Resources::FindTemplate(RewardLayouts::ICON_ELEMENT);
    }
    static const Engine::Template* Bursts() {
        return Engine::Resources::FindTemplate(RewardLayouts::ICON_PARTICLE);
    }
    // Icons that are drawn now, anywhere under the manager.
    int ShownIcons() const {
        // Inactive objects are left out by default, which excludes the icons waiting in the pool.
        return static_cast<int>(
            manager->gameObject()->GetComponentsInChildren<Vantix::Others::IconElement>().size());
    }
    std::vector<Vantix::Others::IconElement*> AllIcons() const {
        // Passing true adds the pooled icons, so this counts every icon made so far.
        return manager->gameObject()->GetComponentsInChildren<Vantix::Others::IconElement>(true);
    }

    IconParticleManager* manager = nullptr;
    Engine::RectTransform* from = nullptr;
    Engine::RectTransform* to = nullptr;
};

TEST_F(IconParticleTest, IconsFlyToTheTargetAndAllGoBackToThePool) {
    manager->PlayIconFromAToB(from, to, 1.0f, TypeIconParticle::Money, 5);
    // The icons are out as soon as the call returns, before any frame runs.
    EXPECT_EQ(ShownIcons(), 5);
    Seconds(0.4f);
    EXPECT_EQ(ShownIcons(), 5);
    Seconds(0.4f);
    EXPECT_EQ(ShownIcons(), 0);
    // The five icons and the burst that carried them are pooled separately, so both stacks are
    // checked.
    EXPECT_EQ(Vantix::Systems::ThePool::GetStackCount(Icons()), 5);
    EXPECT_EQ(Vantix::Systems::ThePool::GetStackCount(Bursts()), 1);
    for (auto* icon : AllIcons()) {
        // A pooled icon keeps its last position, which lets the arrival be checked after the
        // flight.
        EXPECT_NEAR(icon->transform()->position().x, to->position().x, 0.5f);
        EXPECT_NEAR(icon->transform()->position().y, to->position().y, 0.5f);
        EXPECT_EQ(icon->icon->sprite, manager->matchDict[TypeIconParticle::Money]);
    }
}

TEST_F(IconParticleTest, ABurstClosedInFlightLeavesNoIconAndComesBackForTheNextOne) {
    manager->PlayIconFromAToB(from, to, 1.0f, TypeIconParticle::Gem, 6);
    Seconds(0.3f);
    // Switching the manager off in mid-flight must send the icons back at once; otherwise they
    // would hang on the screen when it is switched on again.
    manager->gameObject()->SetActive(false);
    Frames(1);
    EXPECT_EQ(Vantix::Systems::ThePool::GetStackCount(Icons()), 6);
    EXPECT_EQ(Vantix::Systems::ThePool::GetStackCount(Bursts()), 1);
    manager->gameObject()->SetActive(true);
    Frames(1);
    EXPECT_EQ(ShownIcons(), 0);
    manager->PlayIconFromAToB(from, to, 1.0f, TypeIconParticle::Gem, 6);
    // All six came out of the pool, so it is empty again. The total of six at the end confirms
    // that no new icon was made.
    EXPECT_EQ(Vantix::Systems::ThePool::GetStackCount(Icons()), 0);
    Seconds(0.8f);
    EXPECT_EQ(ShownIcons(), 0);
    EXPECT_EQ(AllIcons().size(), 6u);
}

TEST_F(IconParticleTest, IdleIconsRiseAndFadeAndComeBackOpaque) {
    manager->PlayIconIdle(from, TypeIconParticle::Key, 3);
    std::vector<Engine::Vector2> start;
    // Read before any frame runs, while the icons are still at their starting points.
    for (auto* icon : AllIcons()) start.push_back(icon->rectTransform->anchoredPosition());
    Seconds(0.5f);
    EXPECT_EQ(ShownIcons(), 0);
    auto icons = AllIcons();
    ASSERT_EQ(icons.size(), 3u);
    for (size_t i = 0; i < icons.size(); ++i) {
        // Icon i is compared with start i, so both searches must list the icons in the same order.
        EXPECT_NEAR(icons[i]->rectTransform->anchoredPosition().y, start[i].y + 50, 1e-3f);
        EXPECT_NEAR(icons[i]->icon->alpha(), 0, 1e-4f);
    }
    manager->PlayIconFromAToB(from, to, 1.0f, TypeIconParticle::Key, 3);
    // The fade left these icons at alpha 0. Unless alpha is reset on reuse, the next burst would
    // fly unseen.
    for (auto* icon : AllIcons()) EXPECT_EQ(icon->icon->alpha(), 1);
}

TEST_F(IconParticleTest, ATypeWithoutASpriteStartsNothing) {
    manager->matchDict.erase(TypeIconParticle::Ticket);
    manager->PlayIconFromAToB(from, to, 1.0f, TypeIconParticle::Ticket, 5);
    manager->PlayIconIdle(from, TypeIconParticle::Ticket, 5);
    EXPECT_TRUE(AllIcons().empty());
    // Not even an empty burst may be taken for a type that has no sprite.
    EXPECT_TRUE(manager->contentTransform->Children().empty());
    // A second manager in a later scene goes away; the first stays.
    Engine::Ref<Engine::GameObject> copy =
        Engine::Instantiate(Engine::Resources::FindTemplate(RewardLayouts::ICON_PARTICLE_MANAGER));
    Frames(1);
    // The reference turns false once the extra manager has been destroyed, so it can still be read
    // here.
    EXPECT_FALSE(copy);
    EXPECT_EQ(IconParticleManager::Instance(), manager);
}

}  // namespace
