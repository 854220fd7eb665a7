/*
 * Opens the settings popup once outside and once inside the consent region, with the region set in
 * the local mediation SDK before the popup is created. The second pass goes on to drive the
 * privacy form until its success line reaches a log sink, then compares the addresses recorded by
 * the URL opener.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <string>

#include "engine/base/Log.h"
#include "engine/core/GameObject.h"
#include "engine/device/UrlOpener.h"
#include "framework/boxes/ScreenManager.h"
#include "screens/popups/SettingBox.h"
#include "sdk/core/AdOverlay.h"
#include "sdk/mediation/LocalMediationSdk.h"
#include "tests/screens/popups/PopupFixture.h"

namespace {

using Ostrel::Box::SettingBox;
using Sdk::Mediation::ConsentGeography;

using SettingBoxTest = Testing::PopupFixture;

// The consent choices are offered only in the consent region, where the privacy form opens and
// its close is logged; the legal pages open in the desktop's browser.
TEST_F(SettingBoxTest, ConsentButtonInTheConsentRegionOnly_LegalPagesOpenTheirAddresses) {
    for (ConsentGeography geography : {ConsentGeography::Other, ConsentGeography::Gdpr}) {
        // The fixture prepares the world once per test, so the loop rebuilds it by hand to keep
        // the first pass's popup and region out of the second.
        Engine::World::Reset();
        SetUp();
        Sdk::Registry::LocalMediationSdk().SetGeography(geography);
        SettingBox* box = Vantix::ScreenManager::OpenScreen<SettingBox>();
        ASSERT_NE(box, nullptr);
        Frames(1);
        const bool gdpr = geography == ConsentGeography::Gdpr;
        EXPECT_EQ(box->modifyMyConsentBtn->activeSelf(), gdpr);
        if (!gdpr) continue;

        // Atomic, so the sink may count from another thread while the test pumps.
        std::atomic<int> shown{0};
        int sink = Engine::Debug::AddSink([&](Engine::LogLevel, std::string_view line) {
            if (line == "Successfully show Modify consent!") ++shown;
        });
        box->ShowPrivacyOptionsForm();
        ASSERT_TRUE(PumpUntil([] { return Sdk::AdOverlay::Current().has_value(); }));
        EXPECT_EQ(Sdk::AdOverlay::Current()->kind, Sdk::AdKind::PrivacyOptions);
        ASSERT_TRUE(PumpUntil([&] { return shown == 1; }));
        Engine::Debug::RemoveSink(sink);

        box->OpenTermsOfService();
        box->OpenPolicy();
        // Compares the whole list, so the order of the two calls counts and a further address
        // would fail.
        EXPECT_EQ(Engine::UrlOpener::Opened(),
                  (std::vector<std::string>{SettingBox::TERMS_URL, SettingBox::POLICY_URL}));
    }
}

}  // namespace
