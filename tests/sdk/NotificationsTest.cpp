/*
 * Checks the local notification service: what it keeps pending across restarts, when it reports a
 * notification as received, and how a permission request plays out. Fire times are set relative to
 * a clock fixed in SetUp, so tests move time with Clock::Advance instead of waiting. The service
 * is fetched from the registry at each use, because UseFolder configures the registry again and
 * thereby plays a restart.
 */
#include <atomic>
#include <fstream>

#include "engine/core/GameObject.h"
#include "engine/device/Application.h"
#include "engine/time/Clock.h"
#include "sdk/notifications/LocalNotifications.h"
#include "tests/sdk/SdkFixture.h"

namespace {

using namespace Sdk::Notifications;
using Engine::DateTime;

class NotificationsTest : public Testing::SdkFixture {
protected:
    void SetUp() override {
        SdkFixture::SetUp();
        Engine::Clock::SetFixed(DateTime::FromParts(2026, 3, 2, 10, 0, 0));
    }
    // Points the service at the test's folder. Called a second time it stands for a restart, after
    // which the pending list has to come from the file.
    void UseFolder() {
        Sdk::Settings s;
        s.dataDir = Folder();
        s.delayScale = 0.05;
        Sdk::Registry::Configure(s);
    }
    LocalNotifications& Service() { return Sdk::Registry::LocalNotifications(); }
    static Notification At(const char* title, double secondsAhead) {
        return {title, "text", Engine::Clock::Now().AddSeconds(secondsAhead)};
    }
};

// What is pending survives a restart of the service; what came due meanwhile is gone, as the
// device showed it while the game was closed.
TEST_F(NotificationsTest, PendingList_KeptInTheDataFolderAcrossARestart) {
    UseFolder();
    Service().SendNotification(At("soon", 60), "c");
    Service().SendNotification(At("tomorrow", 86400), "c");
    // Passes the notification 60 s ahead but not the one a day ahead, so one entry is left after
    // the restart.
    Engine::Clock::Advance(120);
    UseFolder();
    auto pending = Service().ScheduledNotifications();
    ASSERT_EQ(pending.size(), 1u);
    EXPECT_EQ(pending[0].notification.title, "tomorrow");
    EXPECT_EQ(pending[0].notification.fireTime,
              DateTime::FromParts(2026, 3, 3, 10, 0, 0, 0, DateTime::Kind::Local));

    Service().CancelAllScheduledNotifications();
    UseFolder();
    EXPECT_TRUE(Service().ScheduledNotifications().empty());
}

TEST_F(NotificationsTest, PendingList_ADamagedFileStartsEmptyWithOneLine) {
    // Broken twice over: the list and the outer object are never closed, and the title is a
    // number. It is written before UseFolder so that the service finds it on starting.
    std::ofstream(Folder() / LocalNotifications::FileName) << "{\"pending\": [{\"title\": 3}";
    UseFolder();
    EXPECT_TRUE(Service().ScheduledNotifications().empty());
    EXPECT_EQ(Service().SendNotification(At("after", 60), "c"), 1);
}

// As the clock passes a fire time the notification is received, on the service's thread, and
// leaves the pending list; one not yet due stays.
TEST_F(NotificationsTest, Received_AsTheClockPassesTheFireTime) {
    Service().SetPollMs(20);
    std::atomic<int> received{0};
    std::atomic<bool> onWorker{false};
    int subscription = Service().SubscribeNotificationReceived([&](const Scheduled& s) {
        if (s.notification.title == "due") ++received;
        onWorker = !Engine::MainThread::IsMainThread();
    });
    Service().SendNotification(At("due", 30), "");
    Service().SendNotification(At("later", 3600), "");
    // Real time passes while the fixed clock stands still, so nothing comes due however often the
    // service polls.
    std::this_thread::sleep_for(std::chrono::milliseconds(60));
    EXPECT_EQ(received, 0);
    Engine::Clock::Advance(31);
    ASSERT_TRUE(PumpUntil([&] { return received == 1; }));
    EXPECT_TRUE(onWorker);
    ASSERT_EQ(Service().ScheduledNotifications().size(), 1u);
    EXPECT_EQ(Service().ScheduledNotifications()[0].notification.title, "later");
    // The callback captures locals of this test by reference, so it must not stay subscribed once
    // they are gone.
    Service().UnsubscribeNotificationReceived(subscription);
}

// The permission dialog takes the app's focus and gives it back with the answer; a granted
// permission is remembered.
TEST_F(NotificationsTest, PermissionRequest_TakesFocusAndGivesItBack) {
    struct FocusLog : Engine::Behaviour {
        std::vector<bool> changes;
        void OnApplicationFocus(bool focused) override { changes.push_back(focused); }
    };
    auto* log = Engine::GameObject::Create("Log")->AddComponent<FocusLog>();
    Frames(1);
    // The refusal comes first, so that HasUserAuthorizedPermission is seen false before a grant is
    // remembered.
    for (bool grant : {false, true}) {
        Service().ScriptPermissionAnswer(grant);
        // -1 means not answered yet, 0 refused, 1 granted.
        std::atomic<int> answer{-1};
        Service().RequestUserPermission("post", [&](bool granted) { answer = granted ? 1 : 0; });
        ASSERT_TRUE(PumpUntil([&] { return answer >= 0 && Engine::Application::IsFocused(); }));
        EXPECT_EQ(answer == 1, grant);
        EXPECT_EQ(Service().HasUserAuthorizedPermission("post"), grant);
    }
    EXPECT_EQ(log->changes, (std::vector<bool>{false, true, false, true}));
}

}  // namespace
