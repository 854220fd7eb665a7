#pragma once

namespace Ostrel::OStruct {

// The shop update record: a catalogue position and its new ItemShopState as an int.
struct ItemInShopStruct {
    int index = 0;
    int state = 0;
};

}  // namespace Ostrel::OStruct
