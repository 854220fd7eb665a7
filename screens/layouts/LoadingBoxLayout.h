#pragma once

namespace Ostrel::Box::Layout {

// Registers the loading screen's template under "Feature Boxs/LoadingBox".
void RegisterLoadingBox();

}  // namespace Ostrel::Box::Layout
