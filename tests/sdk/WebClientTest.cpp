/*
 * Tests the local web client, which answers requests from a table of routes instead of a real
 * network. Get starts a request and hands back a shared Answer that the callback fills in later,
 * and the tests pump frames until the response is there. They cover delays, the thread of the
 * callback, the different failures, the journal and the default route built from the settings.
 */
#include <atomic>
#include <optional>
#include <string>

#include "engine/device/Application.h"
#include "engine/time/MainThread.h"
#include "sdk/web/LocalWebClient.h"
#include "tests/sdk/SdkFixture.h"

namespace {

using namespace Sdk::Web;

class WebClientTest : public Testing::SdkFixture {
protected:
    // The network mode is static state that outlives a test, so it is fixed to Online here and put
    // back to Auto in TearDown.
    void SetUp() override {
        SdkFixture::SetUp();
        Engine::Application::SetNetworkMode(Engine::NetworkMode::Online);
    }
    void TearDown() override {
        Engine::Application::SetNetworkMode(Engine::NetworkMode::Auto);
        SdkFixture::TearDown();
    }
    static LocalWebClient& Web() { return Sdk::Registry::LocalWebClient(); }

    struct Answer {
        std::optional<Response> response;
        bool onMain = false;
    };
    // The callback holds its own reference to the Answer, so a late response still writes to live
    // memory after the caller has let go. An empty response means no answer yet.
    std::shared_ptr<Answer> Get(const std::string& uri) {
        auto answer = std::make_shared<Answer>();
        Web().Get(uri, [answer](Response r) {
            answer->onMain = Engine::MainThread::IsMainThread();
            answer->response = std::move(r);
        });
        return answer;
    }
};

// A route answers after its delay, on the main thread; an unknown address and a device without a
// network fail to connect; the journal holds every request.
TEST_F(WebClientTest, Routes_AnswerOnTheMainThreadAfterTheirDelay) {
    // At the fixture's scale of 0.05 this delay is about 200 ms, far longer than the two frames
    // stepped before the check that nothing has answered; the 100 ms route takes about 5 ms.
    Web().SetRoute("https://a.test/doc", {4000, Result::Success, "<doc/>", ""});
    Web().SetRoute("https://a.test/broken", {100, Result::ProtocolError, "ignored", ""});
    auto ok = Get("https://a.test/doc");
    auto broken = Get("https://a.test/broken");
    auto unknown = Get("https://b.test/");
    Frames(2);
    EXPECT_FALSE(ok->response) << "answered before its delay";
    ASSERT_TRUE(PumpUntil([&] { return ok->response && broken->response && unknown->response; }));
    EXPECT_TRUE(ok->onMain && broken->onMain && unknown->onMain);
    EXPECT_EQ(ok->response->result, Result::Success);
    EXPECT_EQ(ok->response->body, "<doc/>");
    EXPECT_EQ(broken->response->result, Result::ProtocolError);
    // A failed route drops its configured body and supplies an error text even though the route
    // gave none.
    EXPECT_TRUE(broken->response->body.empty());
    EXPECT_FALSE(broken->response->error.empty());
    EXPECT_EQ(unknown->response->result, Result::ConnectionError);
    EXPECT_EQ(unknown->response->error, LocalWebClient::kNoRoute);

    Engine::Application::SetNetworkMode(Engine::NetworkMode::Offline);
    // The route for this address still exists, so getting kOffline rather than kNoRoute shows that
    // the network mode decides first.
    auto offline = Get("https://a.test/doc");
    ASSERT_TRUE(PumpUntil([&] { return offline->response.has_value(); }));
    EXPECT_EQ(offline->response->result, Result::ConnectionError);
    EXPECT_EQ(offline->response->error, LocalWebClient::kOffline);
    // Three requests online and one offline; failures are journaled like successes, each with its
    // response.
    EXPECT_EQ(Web().journal().Count("Get"), 4);
    EXPECT_EQ(Web().journal().Count("Response"), 4);
}

// The run's default route: the configured address answers a client configuration in the
// configured country.
TEST_F(WebClientTest, Configure_RoutesTheLookupAddressToItsCountry) {
    Sdk::Settings settings;
    settings.countryLookupAddress = "https://lookup.test/config";
    settings.lookupCountry = "SE";
    Sdk::Registry::Configure(settings);
    auto answer = Get("https://lookup.test/config");
    ASSERT_TRUE(PumpUntil([&] { return answer->response.has_value(); }));
    EXPECT_EQ(answer->response->result, Result::Success);
    // Only the tag and the country attribute are matched, which leaves the rest of the document
    // free to change.
    EXPECT_NE(answer->response->body.find("<client "), std::string::npos);
    EXPECT_NE(answer->response->body.find("country=\"SE\""), std::string::npos);
}

}  // namespace
