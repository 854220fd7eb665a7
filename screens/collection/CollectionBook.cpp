/*
 * Turns the pages of the collection book and finds a level's card in it. pageIndex is the state
 * the methods share: paging moves it, and the name, the counter and the card reveal all read it.
 * For a reveal the order is MarkBook, CardCollectedYet, FindAndOpenPage, then FindAndOpenCard,
 * since the last three look the level up in markDictionary.
 */
#include "screens/collection/CollectionBook.h"

#include "engine/base/Log.h"
#include "gameplay/data/DataManager.h"
#include "gameplay/data/LevelSO.h"
#include "screens/collection/CollectionCard.h"
#include "screens/collection/CollectionPage.h"

namespace Ostrel::UI {

CollectionPage* CollectionBook::PageAt(int index) const {
    // Covers an empty book as well: with no pages, index 0 is already out of range.
    if (index < 0 || index >= static_cast<int>(pages.size())) return nullptr;
    return pages[index].Get();
}

void CollectionBook::InitializeBook() {
    if (initialize) return;
    // Later calls do nothing, so colours that change afterwards need RefreshBook.
    initialize = true;
    RefreshBook();
}

void CollectionBook::RefreshBook() {
    for (auto& ref : pages)
        if (CollectionPage* page = ref.Get()) page->InitPage();
}

void CollectionBook::MarkBook() {
    for (int p = 0; p < static_cast<int>(pages.size()); ++p) {
        CollectionPage* page = pages[p].Get();
        if (!page) continue;
        for (int c = 0; c < static_cast<int>(page->listCards.size()); ++c) {
            CollectionCard* card = page->listCards[c].Get();
            // Entries already present are kept, so a second MarkBook call adds missing levels but
            // does not reread the stored flag of a known one.
            if (!card || markDictionary.count(card->levelCollected)) continue;
            markDictionary[card->levelCollected] = {
                p, c, Manager::DataManager::Get_CollectionCard(card->levelCollected)};
        }
    }
}

void CollectionBook::OpenPage(int index) {
    CollectionPage* page = PageAt(index);
    if (!page) return;
    pageIndex = index;
    page->OpenPage();
}

bool CollectionBook::OpenNextPage() {
    const int count = static_cast<int>(pages.size());
    if (pageIndex < count - 1) {
        ClosePage();
        OpenPage(pageIndex + 1);
    }
    // With 3 pages, a call on index 1 turns to index 2 and answers 3 == 3, true. An empty book
    // answers false.
    return count == pageIndex + 1;
}

bool CollectionBook::OpenPreviousPage() {
    if (pageIndex <= 0) return pageIndex == 0;
    ClosePage();
    OpenPage(pageIndex - 1);
    return pageIndex == 0;
}

void CollectionBook::ClosePage() {
    if (CollectionPage* page = PageAt(pageIndex)) page->ClosePage();
}

bool CollectionBook::CardCollectedYet(int level) {
    auto it = markDictionary.find(level);
    // Setting the mark below makes a second call for the same level answer false; the stored flag
    // is left alone.
    if (it == markDictionary.end() || it->second.collected) return false;
    it->second = {it->second.pageIndex, it->second.cardIndex, true};
    return true;
}

std::string CollectionBook::FindAndOpenPage(int level) {
    auto it = markDictionary.find(level);
    if (it == markDictionary.end()) {
        Engine::Debug::LogWarning(Engine::Format("CollectionBook: no card for level position {0}", level));
        // An unknown level leaves the current page as it was.
        return GetPageName();
    }
    ClosePage();
    pageIndex = it->second.pageIndex;
    CollectionPage* page = PageAt(pageIndex);
    if (!page) return "";
    page->JustOpenPage();
    return page->pageName;
}

void CollectionBook::FindAndOpenCard(int level, std::function<void()> onCompleted) {
    auto it = markDictionary.find(level);
    CollectionPage* page = PageAt(pageIndex);
    if (it == markDictionary.end() || !page) {
        Engine::Debug::LogWarning(
            Engine::Format("CollectionBook: no card to reveal for level position {0}", level));
        if (onCompleted) onCompleted();
        return;
    }
    // cardIndex is applied to the page being shown, so FindAndOpenPage must have run for the same
    // level first.
    page->OpenCard(it->second.cardIndex, std::move(onCompleted));
}

std::string CollectionBook::GetPageName() const {
    CollectionPage* page = PageAt(pageIndex);
    if (!page) return "";
    const std::string& name = page->pageName;
    const auto first = name.find_first_not_of(" \t\r\n");
    if (first == std::string::npos) return "";
    const auto last = name.find_last_not_of(" \t\r\n");
    return name.substr(first, last - first + 1);
}

std::string CollectionBook::GetPageIndex() const {
    return "(" + std::to_string(pageIndex + 1) + "/" + std::to_string(pages.size()) + ")";
}

}  // namespace Ostrel::UI
