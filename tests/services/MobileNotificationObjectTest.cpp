#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/device/Application.h"
#include "engine/time/Clock.h"
#include "sdk/Registry.h"
#include "sdk/core/Timing.h"
#include "sdk/notifications/LocalNotifications.h"
#include "services/notifications/MobileNotificationObject.h"
#include "tests/support/WorldFixture.h"

namespace {

using Engine::Application;
using Engine::DateTime;

class MobileNotificationObjectTest : public Testing::WorldFixture {
protected:
    void SetUp() override {
        WorldFixture::SetUp();
        Sdk::Timing::SetScale(0.05);
        // 10:00 local on day D, two hours east of UTC.
        Engine::Clock::SetFixed(DateTime::FromParts(2026, 3, 2, 8, 0, 0), 120);
    }
    void TearDown() override {
        Sdk::Registry::Shutdown();
        WorldFixture::TearDown();
    }
    Sdk::Notifications::LocalNotifications& Service() { return Sdk::Registry::LocalNotifications(); }
    MobileNotificationObject* Make() {
        auto* go = Engine::GameObject::Create("MobileNotificationObject");
        auto* n = go->AddComponent<MobileNotificationObject>();
        Frames(1);
        return n;
    }
    std::vector<std::string> Pending() {
        std::vector<std::string> out;
        for (const auto& s : Service().ScheduledNotifications())
            out.push_back(s.notification.fireTime.ToString() + " " + s.notification.title);
        return out;
    }
    static void LoseAndRegainFocus() {
        Application::NotifyFocus(false);
        Application::NotifyFocus(true);
    }
};

// Every loss of focus replaces the pending set with the five, one to five days ahead by the
// local calendar; a second loss a minute later still leaves exactly five.
TEST_F(MobileNotificationObjectTest, FocusLoss_SchedulesTheFiveFromTheLocalTimeOfTheLoss) {
    Service().SetDelivery(Sdk::Delivery::Inline);
    MobileNotificationObject* n = Make();
    LoseAndRegainFocus();
    const std::vector<std::string> expected{
        "2026-03-03 10:00:00 " + n->infors[0].Title, "2026-03-04 11:00:00 " + n->infors[1].Title,
        "2026-03-05 09:00:00 " + n->infors[2].Title, "2026-03-06 12:00:00 " + n->infors[3].Title,
        "2026-03-07 08:00:00 " + n->infors[4].Title};
    EXPECT_EQ(Pending(), expected);
    EXPECT_EQ(n->infors[0].Title, "\u23F0Time to relax and play\U0001F4A5");
    EXPECT_EQ(n->infors[2].Description, "Can you pass all of them? \U0001F451");

    Engine::Clock::Advance(60);
    LoseAndRegainFocus();
    std::vector<std::string> later = Pending();
    ASSERT_EQ(later.size(), 5u);
    EXPECT_EQ(later[0], "2026-03-03 10:01:00 " + n->infors[0].Title);
    Application::NotifyFocus(true);
    EXPECT_EQ(Pending().size(), 5u);
}

// On a fresh install the component asks for the permission; the dialog's own focus loss
// schedules the five, and focus comes back. Once granted it is not asked again.
TEST_F(MobileNotificationObjectTest, PermissionDialog_ItsFocusLossSchedulesTheFive) {
    Make();
    EXPECT_EQ(Service().journal().Count("RequestUserPermission"), 1);
    auto settled = [&] {
        for (int i = 0; i < 400 && !(Application::IsFocused() && Service().HasUserAuthorizedPermission(
                                                                     MobileNotificationObject::kPermission));
             ++i) {
            Frames(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
    };
    settled();
    EXPECT_TRUE(Application::IsFocused());
    EXPECT_EQ(Pending().size(), 5u);
    EXPECT_EQ(Service().FindChannel("")->importance, Sdk::Notifications::Importance::High);

    Make();
    EXPECT_EQ(Service().journal().Count("RequestUserPermission"), 1);
}

}  // namespace
