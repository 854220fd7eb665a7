/*
 * Checks the collection book in three ways: the book component alone, the viewer screen around it,
 * and the shipped page list against the collection table. The first two run on small books
 * assembled in code, with the collected state kept through DataManager. The book is initialized,
 * then marked, and only then asked about cards, so whatever was stored beforehand counts as
 * already collected. The viewer comes from a template registered just before ScreenManager opens
 * it, and its button handlers are called directly. The last test uses no fixture and compares
 * plain data row by row.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/UIFactory.h"
#include "framework/boxes/FeatureBox.h"
#include "framework/boxes/ScreenManager.h"
#include "gameplay/data/CollectionSO.h"
#include "gameplay/data/DataManager.h"
#include "screens/collection/BookContent.h"
#include "screens/collection/CollectionBook.h"
#include "screens/collection/CollectionCard.h"
#include "screens/collection/CollectionIngameBox.h"
#include "screens/collection/CollectionPage.h"
#include "tests/support/WorldFixture.h"

namespace {

using Ostrel::Box::CollectionIngameBox;
using Ostrel::Manager::DataManager;
using Ostrel::UI::CollectionBook;
namespace UI = Engine::UI;

// One page to build. The name is kept exactly as written, padding spaces included, and the levels
// become cards in the given order, so the same level may appear on several pages.
struct PageSpec {
    std::string name;
    std::vector<int> levels;
};

// Builds the object tree and fills the references by hand: book, then pages, then cards. Both
// `pages` and `listCards` follow the order of the specs, which lets the tests address a card as
// pages[1]->listCards[0].
CollectionBook* BuildBook(Engine::Transform* parent, const std::vector<PageSpec>& pages) {
    Engine::GameObject* root = UI::NewElement("Book", parent);
    auto* book = root->AddComponent<CollectionBook>();
    for (const PageSpec& p : pages) {
        Engine::GameObject* pageGo = UI::NewElement("Page", root->transform());
        auto* page = pageGo->AddComponent<Ostrel::UI::CollectionPage>();
        page->pageName = p.name;
        for (int level : p.levels) {
            Engine::Image* picture = UI::NewImage("Card", pageGo->transform(), {100, 100});
            auto* card = picture->gameObject()->AddComponent<Ostrel::UI::CollectionCard>();
            card->image = picture;
            card->thisTransform = picture->transform();
            card->levelCollected = level;
            page->listCards.emplace_back(card);
        }
        // Pages start hidden, so a page found active later was opened by the book.
        pageGo->SetActive(false);
        book->pages.emplace_back(page);
    }
    return book;
}

class CollectionBookTest : public Testing::WorldFixture {
protected:
    void SetUp() override {
        WorldFixture::SetUp();
        // Clears stored values, so a card collected or a level reached in another test cannot
        // change this one.
        Engine::PlayerPrefs::DeleteAll();
    }
    // The viewer over a book of `pages`, opened.
    CollectionIngameBox* OpenViewer(std::vector<PageSpec> pages) {
        // The page list is captured by value because the registered template stays behind after
        // this call has returned and its parameter is gone.
        Vantix::Features::RegisterBoxTemplate<CollectionIngameBox>([pages](Engine::Transform* parent) {
            Engine::Canvas* canvas = UI::NewCanvas("CollectionIngameBox", 0, parent);
            auto* box = canvas->gameObject()->AddComponent<CollectionIngameBox>();
            box->canvas = canvas;
            box->pageText = UI::NewLabel("PageText", canvas->transform(), {600, 100}, "");
            box->pageIndexText = UI::NewLabel("PageIndexText", canvas->transform(), {600, 100}, "");
            box->collectionBook = BuildBook(canvas->transform(), pages);
            box->nextPageButton = UI::NewElement("Next", canvas->transform());
            box->previousPageButton = UI::NewElement("Previous", canvas->transform());
            return canvas->gameObject();
        });
        return Vantix::ScreenManager::OpenScreen<CollectionIngameBox>();
    }
    // Reads the object's own switch, not that of its parents. A null reference counts as off.
    static bool On(const Engine::Ref<Engine::GameObject>& go) { return go && go->activeSelf(); }
};

// A book whose position 6 has two cards, and whose card 11 was earned in an earlier run.
TEST_F(CollectionBookTest, EachCardIsRevealedOnceAndNeverOneStoredBeforeTheIndex) {
    // Stored before InitializeBook runs, so card 11 plays the part of one earned earlier: it is
    // painted white by MarkBook, and a win of level 11 reveals nothing new.
    DataManager::Set_CollectionCard(11, true);
    Engine::GameObject* holder = UI::NewElement("Holder", nullptr);
    CollectionBook* book =
        BuildBook(holder->transform(), {{"  First  ", {1, 6}}, {"Second", {11, 6}}, {"Third", {15}}});
    book->InitializeBook();
    book->MarkBook();
    EXPECT_EQ(book->pages[1]->listCards[0]->image->color, Engine::Color(1, 1, 1, 1)) << "collected: white";
    EXPECT_EQ(book->pages[0]->listCards[0]->image->color, Engine::Color(0, 0, 0, 1)) << "not yet: black";

    EXPECT_TRUE(book->CardCollectedYet(1));
    EXPECT_FALSE(book->CardCollectedYet(1)) << "a second win of the same level";
    EXPECT_FALSE(book->CardCollectedYet(11));
    EXPECT_FALSE(book->CardCollectedYet(99)) << "no card for it";
    // Level 6 stands on both the first and the second page. It is revealed once, and the lookup
    // below opens the first page, index 0.
    EXPECT_TRUE(book->CardCollectedYet(6));
    // The lookup returns the raw page name with its spaces, while GetPageName returns it trimmed.
    EXPECT_EQ(book->FindAndOpenPage(6), "  First  ") << "the first card of a position is its card";
    EXPECT_EQ(book->GetPageName(), "First");
    EXPECT_TRUE(book->pages[0]->gameObject()->activeSelf());
    EXPECT_EQ(book->pageIndex, 0);

    // Opening another page hides the one shown before, so one call does both.
    EXPECT_EQ(book->FindAndOpenPage(15), "Third");
    EXPECT_FALSE(book->pages[0]->gameObject()->activeSelf());
    bool done = false;
    DataManager::Set_CollectionCard(15, true);
    // The card turns white at once, but the callback waits for the pulse: not yet run at 0.55 s,
    // run by 0.65 s.
    book->FindAndOpenCard(15, [&] { done = true; });
    EXPECT_EQ(book->pages[2]->listCards[0]->image->color, Engine::Color(1, 1, 1, 1));
    Seconds(0.55f);
    EXPECT_FALSE(done);
    Seconds(0.1f);
    EXPECT_TRUE(done) << "after the 0.6 s pulse";
}

TEST_F(CollectionBookTest, ViewerPagesThroughThreePagesShowingTheWaysOnThatExist) {
    CollectionIngameBox* viewer = OpenViewer({{" Sea ", {1}}, {"Sky", {6}}, {"Land", {11}}});
    ASSERT_NE(viewer, nullptr);
    // The label counts from one, so the page at index 0 of three reads "(1/3)".
    EXPECT_EQ(viewer->pageIndexText->text(), "(1/3)");
    EXPECT_EQ(viewer->pageText->text(), "Sea");
    EXPECT_TRUE(On(viewer->nextPageButton));
    EXPECT_FALSE(On(viewer->previousPageButton));
    viewer->NextButton();
    viewer->NextButton();
    EXPECT_EQ(viewer->pageIndexText->text(), "(3/3)");
    EXPECT_FALSE(On(viewer->nextPageButton));
    EXPECT_TRUE(On(viewer->previousPageButton));
    // A press on the last page is ignored: the index neither wraps to the first page nor runs past
    // the third.
    viewer->NextButton();
    EXPECT_EQ(viewer->pageIndexText->text(), "(3/3)");
    viewer->PreviousButton();
    viewer->PreviousButton();
    EXPECT_EQ(viewer->pageIndexText->text(), "(1/3)");
    EXPECT_TRUE(On(viewer->nextPageButton));
    EXPECT_FALSE(On(viewer->previousPageButton));
}

// With one page there is no page before it: Next hides itself and Previous stays hidden.
TEST_F(CollectionBookTest, OnePageViewerNeverOffersAPreviousPage) {
    CollectionIngameBox* viewer = OpenViewer({{"Only", {1, 6}}});
    ASSERT_NE(viewer, nullptr);
    // Next is offered on opening even though no second page exists. The first press finds that
    // out, leaves the label at "(1/1)" and hides the button.
    EXPECT_TRUE(On(viewer->nextPageButton));
    viewer->NextButton();
    EXPECT_EQ(viewer->pageIndexText->text(), "(1/1)");
    EXPECT_FALSE(On(viewer->nextPageButton));
    EXPECT_FALSE(On(viewer->previousPageButton));
    // Previous has nowhere to go either, and pressing it must not bring Next back.
    viewer->PreviousButton();
    EXPECT_FALSE(On(viewer->nextPageButton));
    EXPECT_FALSE(On(viewer->previousPageButton));
}

TEST(ShippedBook, HoldsEveryCardOfTheCollectionTableAtItsLevelInOrder) {
    auto table = Engine::Resources::LoadAsset<Ostrel::Data::CollectionSO>(Ostrel::Data::CollectionSO::kPath);
    ASSERT_NE(table, nullptr);
    // The pages are flattened into one list of level and sprite path, so page breaks do not matter
    // but the order of cards across them does.
    std::vector<std::pair<int, std::string>> book;
    for (const Ostrel::UI::BookPage& page : Ostrel::UI::ShippedBook()) {
        EXPECT_FALSE(page.name.empty());
        for (const Ostrel::UI::BookCard& card : page.cards) book.emplace_back(card.level, card.sprite);
    }
    // Has to stop the test on a mismatch, because the loop below uses one index for both lists.
    ASSERT_EQ(book.size(), table->Collections.size());
    for (size_t i = 0; i < book.size(); ++i) {
        EXPECT_EQ(book[i].first, table->Collections[i].level) << i;
        // Checked fatally, since the next line reads the sprite's path.
        ASSERT_NE(table->Collections[i].sprite, nullptr);
        EXPECT_EQ(book[i].second, table->Collections[i].sprite->path) << i;
    }
}

}  // namespace
