/*
 * Plays the shop and the special-level card reveal as one continuous session, with taps and
 * strokes sent as pointer input. Each stage builds on what the previous one stored: coins pay for
 * a pen and a background, the closed shop leaves them chosen, and the level is drawn with that
 * pen. Stored data, visible widgets and timing are checked side by side, because some labels and
 * screens catch up only after the data has changed. The order of the steps therefore matters, and
 * moving one changes the numbers expected later.
 */
#include <string>

#include <gtest/gtest.h>

#include "app/EndScreenAnswers.h"
#include "engine/backend/Input.h"
#include "engine/backend/raster/OffscreenRenderer.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/Transform.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "framework/boxes/ScreenManager.h"
#include "framework/buttons/SimpleButton.h"
#include "framework/data/DataManager.h"
#include "gameplay/controllers/GameController.h"
#include "gameplay/data/DataManager.h"
#include "gameplay/data/ItemShopData.h"
#include "gameplay/level/Level.h"
#include "screens/collection/CollectionBook.h"
#include "screens/collection/CollectionCard.h"
#include "screens/collection/CollectionIngameBox.h"
#include "screens/collection/CollectionPage.h"
#include "screens/collection/SpecialBookBox.h"
#include "screens/endlevel/EndgameBox.h"
#include "screens/play/BackgroundBox.h"
#include "screens/play/GameplayBox.h"
#include "screens/shop/BGCard.h"
#include "screens/shop/PenCard.h"
#include "screens/shop/ShopBox.h"
#include "tests/support/PlaySceneFixture.h"

namespace {

using Engine::PointerPhase;
using Engine::Vector2;
using Ostrel::Box::ShopBox;
using Ostrel::Manager::DataManager;
using Ostrel::OEnum::ItemShopState;

class ShopScenarioTest : public Testing::PlaySceneFixture {
protected:
    // Presses the middle of `t` through the input queue, once nothing covers it.
    void Tap(Engine::Transform* t) {
        ASSERT_NE(t, nullptr);
        // Brings the layouts up to date first, so the corners match what the raycast will hit.
        Engine::Canvas::UpdateAllLayouts();
        Engine::Vector3 corners[4];
        static_cast<Engine::RectTransform*>(t)->GetWorldCorners(corners);
        // Corners 0 and 2 are diagonal opposites, so their average is the centre: (100, 200) and
        // (300, 260) give (200, 230).
        const Vector2 at{(corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2};
        Engine::Graphic* top = Engine::EventSystem::Raycast(at);
        // A hit on `t` or on one of its descendants counts, since a button's label or icon may be
        // the topmost graphic. Anything else fails at once; Tap does not wait for a cover to go
        // away.
        ASSERT_TRUE(top && top->transform()->IsChildOf(t)) << t->gameObject()->name << " is covered";
        Engine::Input::QueuePointer(0, at, PointerPhase::Down);
        Frames(1);
        // Press and release get a frame each, so the game handles them as separate events.
        Engine::Input::QueuePointer(0, at, PointerPhase::Up);
        Frames(1);
    }
    // Accepts null, which is what a lookup gives for a box that was not found.
    static bool Open(ShopBox* shop) { return shop && shop->gameObject()->activeSelf(); }
    void Screenshot(const std::string& name, int width, int height) {
        Engine::OffscreenRenderer off(width, height);
        ASSERT_TRUE(off.ok());
        off.RenderWorld();
        off.SavePng(::testing::TempDir() + name);
    }
};

// A player's way through both screens, by the pointer: the shop from the play screen, a pen
// bought with coins, a background bought and chosen again, the shop closed, and the first level
// (a special one) played with them, whose win reveals its card before the end screen. The shop's
// tabs, the reveal and the viewer are kept as PNGs in the test temporary folder.
TEST_F(ShopScenarioTest, Scenario_BuyAndChooseThenASpecialWinRevealsItsCard) {
    Engine::Sprite::SetDecodeOnLoad(true);
    // Enough for both purchases at 500 coins each: 1600, then 1100 after the pen and 600 after the
    // background.
    Vantix::DataManager::Set_Money(1600);
    auto* classic = LoadScene<Ostrel::Manager::GameController>(3);
    ASSERT_NE(classic, nullptr);
    auto catalogue =
        Engine::Resources::LoadAsset<Ostrel::Data::ItemShopData>(Ostrel::Data::ItemShopData::kPath);
    // Both lists are references into the catalogue, so `catalogue` has to stay alive for the whole
    // test.
    const auto& pens = catalogue->pensInShop;
    const auto& bgs = catalogue->bgsInShop;
    auto* hud = Vantix::ScreenManager::GetScreen<Ostrel::Box::GameplayBox>();
    ASSERT_NE(hud, nullptr);

    Tap(hud->NormalContent->transform()->Find("ShopButton"));
    Seconds(1.0f);
    auto* shop = Vantix::ScreenManager::GetScreen<ShopBox>();
    ASSERT_TRUE(Open(shop));
    // One card for each catalogue pen, so a single index can serve both lists below.
    ASSERT_EQ(shop->listPens.size(), pens.size());
    Screenshot("shop-pens.png", 540, 960);
    Screenshot("shop-pens-tall.png", 540, 1170);

    // The cherry pen, 500 coins.
    Tap(shop->listPens[1]->btnButton->transform());
    EXPECT_EQ(Vantix::DataManager::Get_Money(), 1100);
    EXPECT_EQ(DataManager::Get_PenIndex(), 1);
    // The one tap both buys and chooses: pen 1 becomes the chosen one and pen 0 falls back to
    // merely owned.
    EXPECT_EQ(DataManager::Get_PenCard(*catalogue, 1), ItemShopState::Choosed);
    EXPECT_EQ(DataManager::Get_PenCard(*catalogue, 0), ItemShopState::Owned);
    EXPECT_EQ(shop->currentPen->sprite, pens[1].sprite);
    EXPECT_EQ(log.Count("get_skin"), 1);
    Seconds(0.2f);
    Screenshot("shop-bought.png", 540, 960);

    Tap(shop->bgTabTrans.Get());
    Seconds(1.0f);
    Screenshot("shop-backgrounds.png", 540, 960);
    // The mint background, 500 coins; then back to the first and the mint chosen again.
    Tap(shop->listBgs[1]->btnButton->transform());
    // These taps go to the card itself, not to its buy button. Choosing among owned backgrounds is
    // free, so the money below has dropped only once, from 1100 to 600.
    Tap(shop->listBgs[0]->cardButton->transform());
    EXPECT_EQ(DataManager::Get_BGIndex(), 0);
    Tap(shop->listBgs[1]->cardButton->transform());
    EXPECT_EQ(DataManager::Get_BGIndex(), 1);
    EXPECT_EQ(Vantix::DataManager::Get_Money(), 600);
    // The stored money is right at once, but the label is read only after this wait.
    Seconds(0.6f);
    EXPECT_EQ(shop->coinText->text(), "600");
    // Comparing the two truth values checks both directions: background 1 is chosen and no other
    // one is.
    for (size_t i = 0; i < bgs.size(); ++i)
        EXPECT_EQ(DataManager::Get_BGCard(*catalogue, static_cast<int>(i)) == ItemShopState::Choosed, i == 1)
            << i;

    Tap(shop->transform()->Find("Content/CloseButton"));
    Frames(2);
    // Still reads through `shop`, so closing is expected to deactivate the box and not to destroy
    // it.
    EXPECT_FALSE(Open(shop));
    // The pen goes on the level as its stroke starts.
    EXPECT_EQ(classic->penIndex, 1);
    auto* background = Vantix::ScreenManager::GetScreen<Ostrel::Box::BackgroundBox>();
    ASSERT_NE(background, nullptr);
    EXPECT_EQ(background->background->sprite, bgs[1].sprite);

    // The first level is special: its win reveals the heart's card on the book's first page.
    ASSERT_TRUE(classic->IsSpecialLevel());
    std::vector<Engine::Vector2> path = Path();
    Draw(path);
    // Checked between Draw and Lift, while the stroke is in progress. Comparing paths works even
    // if the level holds its own sprite object for the same image.
    EXPECT_EQ(level()->pencilSprite->sprite->path, pens[1].sprite->path)
        << "the level draws with the bought pen";
    Lift(path.back());
    auto* reveal = Vantix::ScreenManager::GetScreen<Ostrel::Box::SpecialBookBox>();
    ASSERT_NE(reveal, nullptr);
    Engine::Transform* bookRoot = reveal->collectionBookTransform.Get();
    // The book's root starts at scale 0, so the first positive scale marks the start of the
    // reveal. A result above 0 means the condition was met within the limit.
    const float shown = RunUntil([&] { return bookRoot->localScale().x > 0; }, 4.0f);
    ASSERT_GT(shown, 0);
    EXPECT_TRUE(Blocked());
    EXPECT_EQ(reveal->title->text(), "First Finds");
    // The win is not counted yet; the pass level becomes 1 only by the time the end screen shows.
    EXPECT_EQ(DataManager::Get_PassLevel(), 0);
    Seconds(0.75f);
    Screenshot("book-reveal.png", 540, 960);
    Screenshot("book-reveal-tall.png", 540, 1170);
    EXPECT_TRUE(Blocked()) << "no touch gets through while the card is revealed";
    auto endShown = [] {
        auto* end = Vantix::ScreenManager::GetScreen<Ostrel::Box::EndgameBox>();
        return end && end->gameObject()->activeSelf();
    };
    const float ended = RunUntil(endShown, 3.0f);
    ASSERT_GT(ended, 0);
    // Both values are read as moments on one clock, so the 0.75 s spent on the pictures is part of
    // the 1.9 s. The end screen may come from 1.85 to 1.95 s after the reveal began.
    EXPECT_NEAR(ended - shown, 1.9f, 0.05f);
    EXPECT_EQ(DataManager::Get_PassLevel(), 1);
    EXPECT_EQ(bookRoot->localScale().x, 0);
    EXPECT_EQ(SfxTimes("Collection").size(), 1u);
    Ostrel::UI::CollectionBook* book = reveal->collectionBook.Get();
    EXPECT_EQ(book->pages[0]->listCards[0]->image->color, Engine::Color(1, 1, 1, 1));

    // The next level is played with the bought pen.
    ASSERT_GT(RunUntil(
                  [&] {
                      // This condition also acts: each evaluation lets the helper answer the end
                      // screen, which moves the game on to level index 1.
                      Ostrel::App::EndScreenAnswers::PressReady(kFrame);
                      return c->curLevel == 1 && c->gamePhase == Ostrel::OEnum::GamePhase::Prepare &&
                             !Blocked();
                  },
                  8.0f),
              0);
    std::vector<Engine::Vector2> next = Path();
    // Draws only the first four points and lifts at the fourth, index 3. The level stays
    // unfinished, so the pass level below is still 1.
    Draw(next, 4);
    EXPECT_EQ(level()->pencilSprite->sprite->path, pens[1].sprite->path)
        << "the level draws with the bought pen";
    Lift(next[3]);
    Seconds(1.0f);
    EXPECT_EQ(DataManager::Get_PassLevel(), 1);

    // The viewer shows the new card white on its first page.
    auto* viewer = Vantix::ScreenManager::OpenScreen<Ostrel::Box::CollectionIngameBox>();
    ASSERT_NE(viewer, nullptr);
    Seconds(1.2f);
    EXPECT_EQ(viewer->pageIndexText->text(), "(1/5)");
    EXPECT_EQ(viewer->collectionBook->pages[0]->listCards[0]->image->color, Engine::Color(1, 1, 1, 1));
    // Black is the tint of a card not collected yet, against white for the one just won.
    EXPECT_EQ(viewer->collectionBook->pages[0]->listCards[1]->image->color, Engine::Color(0, 0, 0, 1));
    Screenshot("book-viewer.png", 540, 960);
    Screenshot("book-viewer-tall.png", 540, 1170);
    Tap(viewer->nextPageButton->transform());
    EXPECT_EQ(viewer->pageIndexText->text(), "(2/5)");
    EXPECT_EQ(viewer->pageText->text(), "Home and Harbour");
}

}  // namespace
