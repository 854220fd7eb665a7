/*
 * Words the count of levels left: 4 points stored of 5 leaves 1, hence the singular line.
 */
#include "screens/endlevel/LevelChestInfoBox.h"

namespace Ostrel::Box {

std::string LevelChestInfoText(int left) {
    if (left > 1) return "Unlockable after completing " + std::to_string(left) + " more levels";
    if (left == 1) return "Unlockable after completing 1 more level";
    if (left == 0) return "Unlockable";
    return "";
}

}  // namespace Ostrel::Box
