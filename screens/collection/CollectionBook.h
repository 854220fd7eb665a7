#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "screens/collection/MarkBookStruct.h"

namespace Engine {
class Template;
class Transform;
}  // namespace Engine

namespace Ostrel::Data {
class LevelSO;
}

namespace Ostrel::UI {

class CollectionCard;
class CollectionPage;

// The collection book: its pages, the page shown, and an index from a special level's position to
// its card, which says whether that card is being revealed for the first time.
class CollectionBook : public Engine::Behaviour {
public:
    bool initialize = false;
    std::vector<Engine::Ref<CollectionPage>> pages;
    bool useAdvanced = false;
    Engine::Ref<Engine::Transform> content;
    std::shared_ptr<const Data::LevelSO> levelData;
    const Engine::Template* cardTemplate = nullptr;
    std::vector<Engine::Ref<CollectionCard>> cards;
    int pageIndex = 0;
    std::map<int, OStruct::MarkBookStruct> markDictionary;

    // Every page's colours, once per book.
    void InitializeBook();
    // Every page's colours, each time.
    void RefreshBook();
    // Indexes every card by its level position, from the flags stored now; the first card of a
    // position wins.
    void MarkBook();
    void OpenPage(int index);
    // Each turns one page when there is one and answers whether the book stands on its last
    // (first) page.
    bool OpenNextPage();
    bool OpenPreviousPage();
    void ClosePage();
    // True once per indexed card not collected when indexed: the card is revealed now.
    bool CardCollectedYet(int level);
    // Shows the level's page at once and answers its name as written.
    std::string FindAndOpenPage(int level);
    // Reveals the level's card on the page shown; `onCompleted` runs after it.
    void FindAndOpenCard(int level, std::function<void()> onCompleted);
    std::string GetPageName() const;
    // "(1/3)".
    std::string GetPageIndex() const;

    // The book's pages are laid out with its screens; nothing is made or filled at run time.
    void InstatiateCard() {}
    void FillCard() {}
    void ClearPages() {}

private:
    CollectionPage* PageAt(int index) const;
};

}  // namespace Ostrel::UI
