/*
 * Lets the player leaf through the collection book with a next and a previous button. Opening
 * starts at the first page, and each press asks the book to turn, then fixes the buttons and
 * rewrites the labels from the book's state. The book colours its cards only on the first opening,
 * so later changes arrive through RefreshCollection.
 */
#include "screens/collection/CollectionIngameBox.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Label.h"
#include "framework/sound/SoundManager.h"
#include "screens/collection/CollectionBook.h"

namespace Ostrel::Box {
namespace {

void PageTurnSound() {
    if (auto* sound = Vantix::SoundManager::Instance()) sound->PlaySFX("PageTurn");
}

void SetOn(const Engine::Ref<Engine::GameObject>& go, bool on) {
    if (Engine::GameObject* g = go.Get()) g->SetActive(on);
}

bool IsOn(const Engine::Ref<Engine::GameObject>& go) {
    Engine::GameObject* g = go.Get();
    return g && g->activeSelf();
}

}  // namespace

void CollectionIngameBox::OnOpen() {
    FeatureBox::OnOpen();
    UI::CollectionBook* book = collectionBook.Get();
    if (!book) return;
    book->InitializeBook();
    book->OpenPage(0);
    PageTurnSound();
    SetOn(previousPageButton, false);
    // Shown even for a book of one page; the first press then turns nothing and hides it.
    SetOn(nextPageButton, true);
    ShowLabels();
}

void CollectionIngameBox::OnClose() {
    FeatureBox::OnClose();
    if (UI::CollectionBook* book = collectionBook.Get()) book->ClosePage();
}

void CollectionIngameBox::ShowLabels() {
    UI::CollectionBook* book = collectionBook.Get();
    if (!book) return;
    if (Engine::Label* label = pageText.Get()) label->SetText(book->GetPageName());
    if (Engine::Label* label = pageIndexText.Get()) label->SetText(book->GetPageIndex());
}

// The other way back is shown only once a page has really turned: a book of one page has none.
void CollectionIngameBox::NextButton() {
    UI::CollectionBook* book = collectionBook.Get();
    if (!book) return;
    const int before = book->pageIndex;
    // The answer says where the book stands, not whether it moved, which is why the index is
    // compared as well. With 5 pages, going from index 3 to 4 hides this button.
    if (book->OpenNextPage()) SetOn(nextPageButton, false);
    if (book->pageIndex != before && !IsOn(previousPageButton)) SetOn(previousPageButton, true);
    ShowLabels();
    PageTurnSound();
}

void CollectionIngameBox::PreviousButton() {
    UI::CollectionBook* book = collectionBook.Get();
    if (!book) return;
    const int before = book->pageIndex;
    if (book->OpenPreviousPage()) SetOn(previousPageButton, false);
    if (book->pageIndex != before && !IsOn(nextPageButton)) SetOn(nextPageButton, true);
    ShowLabels();
    PageTurnSound();
}

void CollectionIngameBox::RefreshCollection() {
    if (UI::CollectionBook* book = collectionBook.Get()) book->RefreshBook();
}

}  // namespace Ostrel::Box
