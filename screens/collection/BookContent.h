#pragma once

#include <string>
#include <vector>

namespace Ostrel::UI {

// The collection book as the game ships it: named pages of cards, each card the picture of a
// special classic level at that level's 1-based position in the list. Positions follow the level
// list, so a level may only be appended there (its position is the card's key in saved games).
struct BookCard {
    int level = 0;
    std::string sprite;  // resource path of the picture
};
struct BookPage {
    std::string name;
    std::vector<BookCard> cards;
};

const std::vector<BookPage>& ShippedBook();

}  // namespace Ostrel::UI
