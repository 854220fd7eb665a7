#pragma once

namespace Ostrel::Layouts {

// Registers the loading screen's template under "Feature Boxs/LoadingBox".
void RegisterLoadingBox();

}  // namespace Ostrel::Layouts
