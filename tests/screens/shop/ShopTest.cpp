/*
 * Drives the shop popup against a small catalogue built in memory. Set-up clears the preferences
 * and registers the shop layout with that catalogue; a test then sets money or progress, opens the
 * box and acts through the cards' own methods or through posted messages. Results are read back
 * from the cards, from the stored values in the data managers and from the box's preview, dots and
 * coin counter. The helpers that reach cards go through the fixture's box pointer, so a test
 * assigns it before using them.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "engine/core/GameObject.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SpriteAsset.h"
#include "framework/boxes/ScreenManager.h"
#include "framework/buttons/SimpleButton.h"
#include "framework/data/DataManager.h"
#include "framework/messages/ThePostman.h"
#include "framework/singletons/TheLibrarian.h"
#include "gameplay/data/DataManager.h"
#include "gameplay/data/ItemInShopStruct.h"
#include "gameplay/data/ItemShopData.h"
#include "screens/layouts/ShopLayouts.h"
#include "screens/shop/BGCard.h"
#include "screens/shop/PenCard.h"
#include "screens/shop/ShopBox.h"
#include "tests/support/WorldFixture.h"

namespace {

using Ostrel::Box::ShopBox;
using Ostrel::Manager::DataManager;
using Ostrel::OEnum::ItemShopState;
using Ostrel::OEnum::ItemShopTypePurchase;
using Ostrel::UI::ShopCard;
using Vantix::GlobalHandle::ThePostman;

// Each call makes a new texture and sprite. The pixels are the same one white dot, so sprites are
// told apart by which object they are and not by their look.
std::shared_ptr<Engine::Sprite> Dot() {
    auto texture = std::make_shared<Engine::Texture>();
    texture->SetPixels(1, 1, {255, 255, 255, 255});
    return Engine::Sprite::Create(texture);
}

// Pens: 0 the default choice, 1 for 1500 coins, 2 by a rewarded ad, 3 after 20 levels, 4 for 500
// coins. Backgrounds: 0 the default, 1 for 500 coins, 2 by a rewarded ad. Every item has a sprite
// of its own, so the preview can be told apart.
std::shared_ptr<Ostrel::Data::ItemShopData> Catalogue() {
    auto shop = std::make_shared<Ostrel::Data::ItemShopData>();
    const ItemShopTypePurchase kinds[] = {ItemShopTypePurchase::UseCoin, ItemShopTypePurchase::UseCoin,
                                          ItemShopTypePurchase::WatchAds, ItemShopTypePurchase::UnlockByLevel,
                                          ItemShopTypePurchase::UseCoin};
    // Read with the same index as the kinds above, so both arrays need an entry for each of the
    // five pens. The meaning follows the kind: 1500 is a price in coins for pen 1, while 20 is a
    // number of levels for pen 3.
    const int values[] = {0, 1500, 0, 20, 500};
    for (int i = 0; i < 5; ++i) {
        Ostrel::OStruct::PenInShopStruct pen;
        pen.defaultState = i == 0 ? ItemShopState::Choosed : ItemShopState::UnOwned;
        pen.typePurchase = kinds[i];
        pen.value = values[i];
        pen.sprite = Dot();
        pen.line = Dot();
        shop->pensInShop.push_back(pen);
    }
    for (int i = 0; i < 3; ++i) {
        Ostrel::OStruct::BGInShopStruct bg;
        bg.defaultState = i == 0 ? ItemShopState::Choosed : ItemShopState::UnOwned;
        bg.typePurchase = i == 2 ? ItemShopTypePurchase::WatchAds : ItemShopTypePurchase::UseCoin;
        bg.value = i == 1 ? 500 : 0;
        bg.sprite = Dot();
        shop->bgsInShop.push_back(bg);
    }
    return shop;
}

// Keeps the catalogue that was handed to the layout, so checks can compare what the box shows with
// the very sprites it was given.
class ShopTest : public Testing::WorldFixture {
protected:
    void SetUp() override {
        WorldFixture::SetUp();
        // Starts from empty preferences, so that nothing saved by an earlier test carries over
        // into this one.
        Engine::PlayerPrefs::DeleteAll();
        shop = Catalogue();
        Ostrel::Box::Layout::RegisterShopBox(shop);
    }
    // Returns the box without storing it: a test assigns the result itself, or compares it with
    // the box it already has to prove that reopening gives the same one. One frame runs before the
    // box is inspected.
    ShopBox* Open() {
        ShopBox* box = Vantix::ScreenManager::OpenScreen<ShopBox>();
        Frames(1);
        return box;
    }
    // Neither the box pointer nor the index is checked, here or in the background helper below, so
    // the box must be open and the index within its list.
    ShopCard* Pen(int i) { return box->listPens[i].Get(); }
    ShopCard* Bg(int i) { return box->listBgs[i].Get(); }
    // A null reference counts as off. An expected false therefore also passes when the object is
    // not there at all; only an expected true proves that it exists.
    static bool On(const Engine::Ref<Engine::GameObject>& go) { return go && go->activeSelf(); }

    // One chosen pen and one chosen background, each card's state the stored one, and the stored
    // choices pointing at the chosen cards.
    void ExpectOneChoice(const char* step) {
        // Adds the step's name to each failure below, since one test calls this helper many times
        // from different points.
        SCOPED_TRACE(step);
        int chosenPens = 0, chosenBgs = 0;
        for (int i = 0; i < static_cast<int>(box->listPens.size()); ++i) {
            EXPECT_EQ(Pen(i)->state, DataManager::Get_PenCard(*shop, i)) << "pen " << i;
            if (Pen(i)->state == ItemShopState::Choosed) {
                ++chosenPens;
                EXPECT_EQ(DataManager::Get_PenIndex(), i);
            }
        }
        for (int i = 0; i < static_cast<int>(box->listBgs.size()); ++i) {
            EXPECT_EQ(Bg(i)->state, DataManager::Get_BGCard(*shop, i)) << "background " << i;
            if (Bg(i)->state == ItemShopState::Choosed) {
                ++chosenBgs;
                EXPECT_EQ(DataManager::Get_BGIndex(), i);
            }
        }
        // The index comparisons in the loops run only for chosen cards, so with no chosen card
        // they would pass unnoticed. The counts catch that case as well as a second choice.
        EXPECT_EQ(chosenPens, 1);
        EXPECT_EQ(chosenBgs, 1);
    }

    std::shared_ptr<Ostrel::Data::ItemShopData> shop;
    ShopBox* box = nullptr;
};

TEST_F(ShopTest, UnlockButtonShowsThePriceTheAdOrTheLevelsLeft) {
    box = Open();
    ASSERT_NE(box, nullptr);
    // The rows sit on both sides of the limits. For pen 1, 1500 coins enable the button and 1499
    // grey it, with the same price text. For pen 3, 17 passed levels out of 20 leave 3, and at 20
    // the text turns to "Unlockable" while the button stays grey and disabled.
    struct Case {
        int pen;
        int money;
        int passed;
        const char* text;
        bool enabled;
        const char* look;
    } cases[] = {
        {1, 1500, 0, "<sprite=0> 1,500", true, "coin"}, {1, 1499, 0, "<sprite=0> 1,500", false, "grey"},
        {2, 0, 0, "<sprite=0> Free", true, "ads"},      {3, 0, 17, "Complete 3\nmore levels", false, "grey"},
        {3, 0, 20, "Unlockable", false, "grey"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.text);
        Vantix::DataManager::Set_Money(k.money);
        // The call adds to the stored count, so it is given the difference: going from 0 to 17
        // adds 17, and the next row adds 3 to reach 20.
        DataManager::Plus_PassLevel(k.passed - DataManager::Get_PassLevel());
        ShopCard* card = Pen(k.pen);
        // Comes after money and levels are set, because the button's look is worked out from them
        // when the state is applied.
        card->SetState(ItemShopState::UnOwned);
        EXPECT_TRUE(On(card->buttonGO));
        EXPECT_EQ(card->buttonTitle->text(), k.text);
        EXPECT_EQ(card->btnButton->interactable, k.enabled);
        // Held as a string so that the comparisons below look at the characters; comparing two C
        // strings with == would compare addresses.
        const std::string look = k.look;
        EXPECT_EQ(card->buttonImage->sprite, look == "coin"
                                                 ? card->buttonCoin
                                                 : (look == "ads" ? card->buttonAds : card->buttonCoinGrey));
        EXPECT_EQ(card->border->sprite, card->unOwnedBorder);
        EXPECT_FALSE(On(card->tick));
        EXPECT_FALSE(On(card->glowBorderGO));
        // The level text carries no sprite tag, so pen 3 has no expected sprite asset.
        if (k.pen != 3) {
            EXPECT_EQ(card->buttonTitle->spriteAsset,
                      k.pen == 2 ? card->buttonAdsAsset : card->buttonCoinAsset);
        }
    }

    // Takes the card on from the UnOwned state left by the loop. The order matters for the frame:
    // Choosed is expected to keep the border that Owned put there.
    ShopCard* card = Pen(1);
    card->SetState(ItemShopState::Owned);
    EXPECT_FALSE(On(card->buttonGO));
    EXPECT_FALSE(On(card->tick));
    EXPECT_FALSE(On(card->glowBorderGO));
    EXPECT_EQ(card->border->sprite, card->ownedBorder);
    EXPECT_EQ(card->cardButton->targetGraphic.Get(), card->cardImg.Get());
    card->SetState(ItemShopState::Choosed);
    EXPECT_FALSE(On(card->buttonGO));
    EXPECT_TRUE(On(card->tick));
    EXPECT_TRUE(On(card->glowBorderGO));
    EXPECT_EQ(card->border->sprite, card->ownedBorder) << "the frame stays as it was";
    EXPECT_EQ(card->cardButton->targetGraphic.Get(), card->glowBorderImg.Get());
}

// The text function is static, so a plain test without a world is enough. It covers the singular
// at 1, the switch at 0 and the empty result below zero.
TEST(ShopCardText, LevelsLeftCountsDownToUnlockable) {
    EXPECT_EQ(ShopCard::LevelsLeftText(2), "Complete 2\nmore levels");
    EXPECT_EQ(ShopCard::LevelsLeftText(1), "Complete 1\nmore level");
    EXPECT_EQ(ShopCard::LevelsLeftText(0), "Unlockable");
    EXPECT_EQ(ShopCard::LevelsLeftText(-1), "");
}

// Taps, an ad, a purchase and the unlock tracks' messages (sent as the tracks and the new-skin
// screen send them, after storing) always leave one choice of each kind, stored as shown.
TEST_F(ShopTest, OneChoiceOfEachKindAfterTapsAdsPurchasesAndTrackMessages) {
    // Covers both purchases made here, 500 for pen 4 and 500 for background 1, so neither is
    // refused for lack of coins.
    Vantix::DataManager::Set_Money(5000);
    box = Open();
    ExpectOneChoice("opened");
    Pen(4)->UnlockButton();
    ExpectOneChoice("pen bought");
    Pen(0)->SelectButton();
    ExpectOneChoice("owned pen tapped");
    Pen(2)->DoUnlockByAds(true);
    ExpectOneChoice("pen by ad");
    // A failed ad is reported for a pen that is already chosen. The check after the next tap shows
    // that it left no second choice behind.
    Pen(2)->DoUnlockByAds(false);
    Pen(4)->SelectButton();
    ExpectOneChoice("bought pen tapped again");
    EXPECT_EQ(DataManager::Get_PenIndex(), 4);

    // The card's state is stored before the message goes out, because the check compares what the
    // card shows with the stored state. In this test the struct's second number is 1 where the
    // stored state is Owned and 0 where it is Choosed.
    DataManager::Set_PenCard(3, ItemShopState::Owned);
    ThePostman::Execute("Update A Pen In Shop", Ostrel::OStruct::ItemInShopStruct{3, 1});
    ExpectOneChoice("pen granted by its track");
    // Moving the choice from pen 4 to pen 3 takes two stored states and two messages. Until pen 4
    // is stored as Owned both pens count as chosen, so the single-choice check waits for the
    // second message.
    DataManager::Set_PenCard(3, ItemShopState::Choosed);
    DataManager::Set_PenIndex(3);
    ThePostman::Execute("Update A Pen In Shop", Ostrel::OStruct::ItemInShopStruct{3, 0});
    DataManager::Set_PenCard(4, ItemShopState::Owned);
    ThePostman::Execute("Update A Pen In Shop", Ostrel::OStruct::ItemInShopStruct{4, 1});
    ExpectOneChoice("granted pen used");

    // Tapping the chosen pen 3 changes nothing, and tapping the locked pen 1 changes only the
    // preview; the stored index stays 3.
    Pen(3)->SelectButton();
    Pen(1)->SelectButton();
    ExpectOneChoice("chosen and locked pens tapped");
    EXPECT_EQ(DataManager::Get_PenIndex(), 3);
    EXPECT_EQ(box->currentPen->sprite, shop->pensInShop[1].sprite) << "a locked pen is previewed";

    Bg(1)->UnlockButton();
    ExpectOneChoice("background bought");
    Bg(0)->SelectButton();
    Bg(2)->DoUnlockByAds(true);
    ExpectOneChoice("background by ad");
    EXPECT_EQ(DataManager::Get_BGIndex(), 2);
}

// Follows one balance through the shop: 1600 less 1500 leaves 100, which is below the 500 asked
// for pen 4 and for background 1, so both tabs' dots go out. Setting 5000 before reopening lights
// them again.
TEST_F(ShopTest, PurchaseSpendsOnceCountsToTheBalanceAndRefreshesBothTabs) {
    Vantix::DataManager::Set_Money(1600);
    // The box sends its closing messages when the world is torn down, after this body has
    // returned, so the counters must outlive it.
    static int money, ingamePen, ingameBg;
    // Statics keep their values when the test is repeated in one process, so they are zeroed on
    // each run.
    money = ingamePen = ingameBg = 0;
    // Registered after the starting balance is set and before the box opens, so the counts cover
    // only what the shop itself causes.
    Vantix::GlobalHandle::TheLibrarian::Register("Money", "Test", [] { ++money; });
    ThePostman::Register("Update Pen Ingame", [] { ++ingamePen; });
    ThePostman::Register("Update Background Ingame", [] { ++ingameBg; });
    box = Open();
    EXPECT_TRUE(On(box->penNoti));
    EXPECT_TRUE(On(box->bgNoti));
    EXPECT_EQ(box->coinText->text(), "1,600");

    Pen(1)->UnlockButton();
    EXPECT_EQ(Vantix::DataManager::Get_Money(), 100);
    EXPECT_EQ(money, 1);
    EXPECT_FALSE(On(box->penNoti)) << "500 is out of reach now";
    EXPECT_FALSE(On(box->bgNoti)) << "the hidden tab's dot too";
    // Pen 4 was not touched, yet its button must follow the balance that the purchase of pen 1
    // left.
    EXPECT_FALSE(Pen(4)->btnButton->interactable);
    // The bought pen becomes the choice, which turns the default pen from Choosed into Owned.
    EXPECT_EQ(Pen(0)->state, ItemShopState::Owned);
    // Looks at the counter twice: after 0.25 seconds it must still be on its way, and after 0.6
    // seconds in all it must have arrived.
    Seconds(0.25f);
    EXPECT_NE(box->coinText->text(), "100") << "the counter runs";
    Seconds(0.35f);
    EXPECT_EQ(box->coinText->text(), "100");

    // Short of coins: nothing happens.
    Pen(4)->UnlockButton();
    EXPECT_EQ(Vantix::DataManager::Get_Money(), 100);
    EXPECT_EQ(Pen(4)->state, ItemShopState::UnOwned);
    EXPECT_EQ(money, 1);

    // A preview of another pen is undone by the play scene once the shop closes.
    Pen(3)->SelectButton();
    EXPECT_EQ(box->currentPen->sprite, shop->pensInShop[3].sprite);
    box->Close();
    Frames(1);
    // Exactly one message of each kind by now, although a pen was bought, another was previewed
    // and no background was touched.
    EXPECT_EQ(ingamePen, 1);
    EXPECT_EQ(ingameBg, 1);

    // Coins earned meanwhile: the same cards are refreshed, not made again.
    Vantix::DataManager::Set_Money(5000);
    // The first card and the number of children are noted before reopening, so that rebuilt or
    // duplicated cards would show up as a difference.
    ShopCard* first = Pen(0);
    const size_t cards = box->penShopContent->Children().size();
    ASSERT_EQ(Open(), box);
    EXPECT_EQ(Pen(0), first);
    EXPECT_EQ(box->penShopContent->Children().size(), cards);
    EXPECT_TRUE(Pen(4)->btnButton->interactable);
    EXPECT_EQ(Pen(4)->buttonImage->sprite, Pen(4)->buttonCoin);
    EXPECT_TRUE(On(box->penNoti));
    EXPECT_TRUE(On(box->bgNoti));
    EXPECT_EQ(box->coinText->text(), "5,000");
    // Pen 3 was the last one previewed, but reopening goes back to the stored choice, pen 1.
    EXPECT_EQ(box->currentPen->sprite, shop->pensInShop[1].sprite) << "the chosen pen again";
}

TEST_F(ShopTest, PositionsOutsideTheCatalogueAreReportedAndSkipped) {
    // The catalogue has pens 0 to 4, so 42 points at none of them; the preview is expected to fall
    // back to pen 0.
    DataManager::Set_PenIndex(42);
    Engine::LogCapture logs;
    box = Open();
    EXPECT_EQ(box->currentPen->sprite, shop->pensInShop[0].sprite);
    // Tries positions past the end as well as a negative one. Each must give one log line naming
    // the position and its source, and leave the preview alone.
    ThePostman::Execute("Update A Pen In Shop", Ostrel::OStruct::ItemInShopStruct{9, 1});
    ThePostman::Execute("Update A BG In Shop", Ostrel::OStruct::ItemInShopStruct{-1, 1});
    ThePostman::Execute("Preview Pen", 7);
    EXPECT_EQ(logs.Count("pen 9 from 'Update A Pen In Shop'"), 1);
    EXPECT_EQ(logs.Count("background -1 from 'Update A BG In Shop'"), 1);
    EXPECT_EQ(logs.Count("pen 7 from a preview"), 1);
    EXPECT_EQ(box->currentPen->sprite, shop->pensInShop[0].sprite);
    // In a fresh catalogue each pen is either Choosed or UnOwned, so an Owned card could only come
    // from the misdirected message.
    for (auto& card : box->listPens) EXPECT_NE(card->state, ItemShopState::Owned);
}

}  // namespace
