#pragma once

#include <optional>

#include "framework/singletons/Singleton.h"
#include "sdk/adkit/AdKit.h"

namespace Game {

// The alternative start path: asks the second ad SDK's consent API whether personalised-ad
// consent is needed, shows its form when it is, and then starts the mediation SDK, whatever the
// consent step's outcome.
class GDPRScript : public Singleton<GDPRScript> {
public:
    static constexpr const char* TestDeviceHashedId = "E2A4C6E8A0B1C3D5F7E9A2B4C6D8E0F1";

    bool ShowGDPRPopupDone = false;

    void CallGDPR();
    void InitADS();

    // The authored debug switch: the consent request then carries the debug settings.
    void SetTest(bool on) { test_ = on; }

private:
    void OnConsentInfoUpdated(const std::optional<Sdk::AdKit::FormError>& error);
    void ScheduleInitADS();

    bool test_ = false;
};

}  // namespace Game
