#pragma once

namespace Ostrel::Box::Layout {

// Registers the tutorial HUD's template under "Feature Boxs/TutorialBox".
void RegisterTutorialBox();

}  // namespace Ostrel::Box::Layout
