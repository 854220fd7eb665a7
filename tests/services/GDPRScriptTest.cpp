/*
 * Scripts a failing consent request and checks that the error is logged and the mediation SDK is
 * still started, once.
 */
#include "engine/base/Log.h"
#include "services/ads/GDPRScript.h"
#include "tests/services/AdsFixture.h"

namespace {

class GDPRScriptTest : public Testing::AdsFixture {};

TEST_F(GDPRScriptTest, ConsentInfoError_IsLoggedAndStartsTheMediationSdkOneFrameLater) {
    Kit().ScriptConsent({Sdk::AdKit::FormError{2, "consent service offline"}, false, std::nullopt, 0});
    Engine::LogCapture log;
    Game::GDPRScript& gdpr = *Game::GDPRScript::Instance();
    gdpr.CallGDPR();
    ASSERT_TRUE(PumpUntil([&] { return log.Contains("PINDLE_CallGDPR 1 consent service offline"); }));
    // PumpUntil returns as soon as the log line is there, so the flag is observed before the
    // following frames raise it.
    EXPECT_FALSE(gdpr.ShowGDPRPopupDone);
    Frames(2);
    EXPECT_TRUE(gdpr.ShowGDPRPopupDone);
    EXPECT_EQ(Med().journal().Count("InitializeSdk"), 1);

    // Without the authored debug switch the request names no test device.
    auto request = Kit().journal().Last("RequestConsentInfoUpdate");
    // The entry is dereferenced next, so a request that was not made has to stop the test here.
    ASSERT_TRUE(request);
    EXPECT_EQ(request->args, (std::vector<std::string>{"not under age"}));
}

}  // namespace
