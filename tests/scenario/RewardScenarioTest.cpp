/*
 * Runs three reward animations together over the classic game: a label counting up, a reward box
 * with its rows and a burst of coins between them. The helpers build the counter, take pictures
 * and tap; the test then steps game time to chosen moments and checks what is halfway and what has
 * ended. The moments depend on each other, since the label keeps running while the coins fly and
 * the box is claimed.
 */
#include <string>
#include <vector>

#include "engine/backend/Input.h"
#include "engine/backend/raster/OffscreenRenderer.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIFactory.h"
#include "framework/data/DataManager.h"
#include "framework/popups/layouts/PopupKit.h"
#include "framework/rewards/IconElement.h"
#include "framework/rewards/IconParticleManager.h"
#include "framework/rewards/RewardBox.h"
#include "framework/rewards/layouts/RewardLayouts.h"
#include "framework/rewards/sources/UnitInFeature.h"
#include "framework/utils/RandomSource.h"
#include "framework/widgets/UpdatingLabel.h"
#include "gameplay/controllers/GameController.h"
#include "tests/support/PlaySceneFixture.h"

namespace {

using Vantix::Features::Reward::RewardBox;
using Vantix::SourceInGame::UnitInFeature;
namespace UI = Engine::UI;

// Over the classic game: a coin counter at the top counting up, the reward box with three rows,
// and coins flying from the first row to the counter.
class RewardScenarioTest : public Testing::PlaySceneFixture {
protected:
    // Builds the bar as a canvas holding a pill, with the coin and the label as the pill's
    // children. It also sets `coin`, so it has to run before the burst that aims at it.
    UpdatingLabel* Counter() {
        Engine::Canvas* bar = UI::NewCanvas("Coin bar", 130);
        Engine::Image* pill =
            UI::NewImage("Pill", bar->transform(), {420, 120}, Engine::Color::White(), PopupKit::Art("pill"));
        UI::Place(pill->gameObject(), {0.5f, 1}, {0, -326}, {420, 120});
        pill->type = Engine::ImageType::Sliced;
        // Borders of 60 take up the pill's whole height of 120 and leave 420 - 120 = 300 of its
        // width to stretch, so the round ends keep their shape.
        for (float& b : pill->border) b = 60;
        coin = UI::NewImage("Coin", pill->transform(), {96, 96}, Engine::Color::White(),
                            RewardLayouts::Icon("coin"));
        UI::Place(coin->gameObject(), {0, 0.5f}, {70, 0}, {96, 96});
        // The count is expected to rise from this text, 1250 with a dot between the thousands, to
        // 1450.
        Engine::Label* text = UI::NewLabel("Coins", pill->transform(), {260, 100}, "1.250", 60,
                                           Engine::FontStyle::Bold, PopupKit::kInk);
        UI::Place(text->gameObject(), {0.5f, 0.5f}, {40, 0}, {260, 100});
        return text->gameObject()->AddComponent<UpdatingLabel>();
    }
    static void Shots(const std::string& name) {
        // The order matters: the taller size comes last, and the test measures positions in the
        // layout it leaves behind.
        for (auto [w, h] : {std::pair{540, 960}, {540, 1170}}) {
            Engine::OffscreenRenderer off(w, h);
            off.RenderWorld();
            EXPECT_TRUE(off.SavePng(::testing::TempDir() + name + "-" + std::to_string(w) + "x" +
                                    std::to_string(h) + ".png"));
        }
    }
    // A press and release at the centre of `target`, through the input queue.
    void Tap(Engine::GameObject* target) {
        // Brings the layouts up to date first, so the corners are those of the current screen
        // size.
        Engine::Canvas::UpdateAllLayouts();
        Engine::Vector3 corners[4];
        UI::Rect(target)->GetWorldCorners(corners);
        // Corners 0 and 2 lie diagonally opposite, so their mean is the centre: (100, 200) and
        // (300, 260) give (200, 230).
        Engine::Vector2 at{(corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2};
        Engine::Input::QueuePointer(0, at, Engine::PointerPhase::Down);
        Frames(1);
        Engine::Input::QueuePointer(0, at, Engine::PointerPhase::Up);
        Frames(1);
    }
    // Counts icon components below the manager's object, where the flying coins are parented.
    static int IconsInFlight() {
        auto* manager = Vantix::IconParticleManager::Instance();
        return static_cast<int>(
            manager->gameObject()->GetComponentsInChildren<Vantix::Others::IconElement>().size());
    }

    Engine::Image* coin = nullptr;
};

TEST_F(RewardScenarioTest, RewardBoxCountingLabelAndACoinBurstInFlight) {
    // Seeded before the rewards are generated and the coins scattered, so their random draws
    // repeat from run to run.
    Vantix::RandomSource::SetSeed(11);
    ASSERT_NE(LoadScene<Ostrel::Manager::GameController>(3), nullptr);
    // Waits for the level and for the loading cover to go, so the box opens over a finished
    // screen.
    RunUntil([&] { return c->currentLevel && !(c->fakeLoading && c->fakeLoading->activeSelf()); }, 3);
    // The burst below goes through this instance, so it has to exist first.
    Engine::Instantiate(Engine::Resources::FindTemplate(RewardLayouts::ICON_PARTICLE_MANAGER));
    ASSERT_NE(Vantix::IconParticleManager::Instance(), nullptr);

    UpdatingLabel* counter = Counter();
    RewardBox* box = RewardBox::Create();
    ASSERT_NE(box, nullptr);
    std::vector<Vantix::Systems::ResourceInGameStruct> rewards;
    for (const char* source : {"StaticMoneyInFeature", "GachaGemInFeature", "GachaItemInFeature"})
        rewards.push_back(UnitInFeature::Load(std::string("data/Rewards/") + source)->GenerateValue());
    box->Reward(rewards);
    counter->StartRunning(1450, 1.5f);
    // Lets the rows be spawned and grow in; the first of them is where the coins start.
    Seconds(0.65f);

    Vantix::IconParticleManager::Instance()->PlayIconFromAToB(
        Engine::UI::Rect(box->itemsSpawned[0]->gameObject()), Engine::UI::Rect(coin->gameObject()), 1.0f,
        Vantix::Customs::TypeIconParticle::Money, 8);
    // The label has now run 0.65 + 0.42 = 1.07 of its 1.5 seconds, so its value must lie strictly
    // between 1250 and 1450, while all eight coins are still out.
    Seconds(0.42f);
    EXPECT_EQ(IconsInFlight(), 8);
    std::int64_t shown = counter->curent;
    EXPECT_GT(shown, 1250);
    EXPECT_LT(shown, 1450);
    for (const auto& row : box->itemsSpawned) EXPECT_NEAR(row->transform()->localScale().x, 1.0f, 1e-3f);
    Shots("reward-box-burst");
    // Laid out for the last shot (540x1170), every coin is on screen, above its row.
    for (auto* icon : Vantix::IconParticleManager::Instance()
                          ->gameObject()
                          ->GetComponentsInChildren<Vantix::Others::IconElement>()) {
        Engine::Vector3 at = icon->transform()->position();
        EXPECT_GT(at.x, 0);
        EXPECT_LT(at.x, 540);
        // Coins may scatter up to 80 below the row's position.
        EXPECT_GT(at.y, Engine::UI::Rect(box->itemsSpawned[0]->gameObject())->position().y - 80);
        EXPECT_LT(at.y, 1170);
    }

    // The box's claim button pays the rows once and closes it; the coins land and go.
    int money = Vantix::DataManager::Get_Money();
    Tap(box->gameObject()->transform()->Find("Card/Claim")->gameObject());
    Frames(2);
    // Exactly 100 more: a second payment would give 200, and the gem and item rows must not add
    // money.
    EXPECT_EQ(Vantix::DataManager::Get_Money(), money + 100);
    EXPECT_FALSE(box->gameObject()->activeSelf());
    Seconds(1.2f);
    EXPECT_EQ(IconsInFlight(), 0);
    // The label is past its 1.5 seconds by now and stands at the target given to StartRunning; the
    // claimed 100 does not move it.
    EXPECT_EQ(counter->label->text(), "1.450");
}

}  // namespace
