/*
 * Turns a levels-left count into its wording and writes it to the target label; with no label set
 * the count is dropped.
 */
#include "screens/endlevel/ReachLevelBase.h"

#include "engine/ui/Label.h"

namespace Ostrel::UI {

std::string ReachLevelBase::TargetText(int left) {
    if (left > 1) return "Complete " + std::to_string(left) + " more levels";
    if (left == 1) return "Complete 1 more level";
    if (left == 0) return "Complete!";
    return "";
}

void ReachLevelBase::SetText(int left) {
    if (Engine::Label* label = targetText.Get()) label->SetText(TargetText(left));
}

}  // namespace Ostrel::UI
