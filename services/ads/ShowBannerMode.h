#pragma once

namespace Tavoro {

// Which banners the facade's banner cycle shows.
enum class ShowBannerMode {
    MediationOnly = 0,       // the mediation banner only
    MediationNCollapse = 1,  // the mediation banner alternating with the collapsible banner
};

}  // namespace Tavoro
