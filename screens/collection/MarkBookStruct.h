#pragma once

namespace Ostrel::OStruct {

// Where a level's card sits in the book, and whether it was collected when the index was built
// (or revealed since).
struct MarkBookStruct {
    int pageIndex = 0;
    int cardIndex = 0;  // in that page's listCards
    bool collected = false;
};

}  // namespace Ostrel::OStruct
