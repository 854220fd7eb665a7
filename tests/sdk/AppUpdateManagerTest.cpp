#include <atomic>
#include <optional>
#include <vector>

#include "engine/time/MainThread.h"
#include "sdk/update/LocalAppUpdateManager.h"
#include "tests/sdk/SdkFixture.h"

namespace {

using namespace Sdk::Update;

class AppUpdateManagerTest : public Testing::SdkFixture {
protected:
    LocalAppUpdateManager& Update() { return Sdk::Registry::LocalAppUpdateManager(); }

    template <typename T>
    std::optional<T> Await(const Sdk::Future<T>& future) {
        PumpUntil([&] { return future.IsCompleted(); });
        return future.Result();
    }
    // Every status the request showed, read from the main thread until it is done.
    std::vector<AppUpdateStatus> Watch(const std::shared_ptr<const AppUpdateRequest>& request) {
        std::vector<AppUpdateStatus> seen{request->Status()};
        PumpUntil([&] {
            if (request->Status() != seen.back()) seen.push_back(request->Status());
            return request->IsDone();
        });
        if (request->Status() != seen.back()) seen.push_back(request->Status());
        return seen;
    }
};

// Scripted answers are used up one check at a time; then the store has nothing newer. Answers
// come from the service's thread.
TEST_F(AppUpdateManagerTest, Check_ScriptedAnswersInTurnThenNoUpdateFromTheServiceThread) {
    Update().ScriptInfo({UpdateAvailability::UpdateAvailable, 5, 1234});
    Update().ScriptInfoError(AppUpdateErrorCode::ErrorApiNotAvailable);
    // Long enough that the continuation below is attached before the answer, even on a loaded
    // machine; attached after it, a continuation runs at once on the caller's thread.
    Update().SetCheckDelayMs(4000);
    auto first = Update().GetAppUpdateInfo();
    EXPECT_FALSE(first.IsCompleted());
    // 1: the continuation ran on the main thread, 2: on another. The answer is visible a moment
    // before its continuations run, so the test waits for the continuation itself.
    std::atomic<int> ranOn{0};
    first.ContinueWith(
        [&](const AppUpdateInfoResult&) { ranOn = Engine::MainThread::IsMainThread() ? 1 : 2; });
    auto answer = Await(first);
    ASSERT_TRUE(answer && answer->info);
    EXPECT_EQ(answer->info->updatePriority, 5);
    EXPECT_EQ(answer->info->availableVersionCode, 1234);
    ASSERT_TRUE(PumpUntil([&] { return ranOn != 0; }));
    EXPECT_EQ(ranOn, 2) << "answered from the service's thread";

    auto failed = Await(Update().GetAppUpdateInfo());
    EXPECT_EQ(failed->error, AppUpdateErrorCode::ErrorApiNotAvailable);
    EXPECT_FALSE(failed->info);

    auto none = Await(Update().GetAppUpdateInfo());
    ASSERT_TRUE(none && none->info);
    EXPECT_EQ(none->info->availability, UpdateAvailability::UpdateNotAvailable);
    EXPECT_EQ(Update().journal().Count("GetAppUpdateInfo"), 3);
}

struct RunCase {
    const char* name;
    AppUpdateOptions options;
    std::optional<LocalAppUpdateManager::UpdateOutcome> script;
    UpdateAvailability availability;
    std::vector<AppUpdateStatus> statuses;
    AppUpdateErrorCode error;
};

// An update goes pending, downloads and ends as scripted; its completion comes from the service's
// thread once it is done.
TEST_F(AppUpdateManagerTest, Update_RunsItsStatusesAndEndsAsScripted) {
    using S = AppUpdateStatus;
    const auto available = UpdateAvailability::UpdateAvailable;
    const std::vector<RunCase> cases{
        {"immediate",
         AppUpdateOptions::ImmediateAppUpdateOptions(),
         std::nullopt,
         available,
         {S::Pending, S::Downloading, S::Installing, S::Installed},
         AppUpdateErrorCode::NoError},
        {"flexible",
         AppUpdateOptions::FlexibleAppUpdateOptions(),
         std::nullopt,
         available,
         {S::Pending, S::Downloading, S::Downloaded},
         AppUpdateErrorCode::NoError},
        {"failed",
         AppUpdateOptions::ImmediateAppUpdateOptions(),
         LocalAppUpdateManager::UpdateOutcome{S::Failed, AppUpdateErrorCode::ErrorUnknown},
         available,
         {S::Pending, S::Downloading, S::Installing, S::Failed},
         AppUpdateErrorCode::ErrorUnknown},
        {"nothing offered",
         AppUpdateOptions::ImmediateAppUpdateOptions(),
         std::nullopt,
         UpdateAvailability::UpdateNotAvailable,
         {S::Pending, S::Failed},
         AppUpdateErrorCode::ErrorUpdateUnavailable},
    };
    // Steps long enough that the main thread sees every status between them.
    Update().SetStepDelayMs(2000);
    for (const RunCase& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.script) Update().ScriptUpdate(*c.script);
        std::atomic<int> completions{0};
        std::atomic<bool> onWorker{false};
        auto request = Update().StartUpdate({c.availability, 5, 1234}, c.options,
                                            [&](std::shared_ptr<const AppUpdateRequest> done) {
                                                onWorker = !Engine::MainThread::IsMainThread();
                                                if (done->IsDone()) ++completions;
                                            });
        EXPECT_EQ(Watch(request), c.statuses);
        EXPECT_EQ(request->Error(), c.error);
        ASSERT_TRUE(PumpUntil([&] { return completions == 1; }));
        EXPECT_TRUE(onWorker);
        Settle();
        EXPECT_EQ(completions, 1);
    }
}

// Only a downloaded flexible update can be completed, and only once.
TEST_F(AppUpdateManagerTest, CompleteUpdate_NeedsADownloadedFlexibleUpdate) {
    EXPECT_EQ(Await(Update().CompleteUpdate()), AppUpdateErrorCode::ErrorDownloadNotPresent);
    auto request = Update().StartUpdate({UpdateAvailability::UpdateAvailable, 0, 1230},
                                        AppUpdateOptions::FlexibleAppUpdateOptions(), nullptr);
    ASSERT_TRUE(PumpUntil([&] { return request->IsDone(); }));
    EXPECT_EQ(Await(Update().CompleteUpdate()), AppUpdateErrorCode::NoError);
    EXPECT_EQ(Await(Update().CompleteUpdate()), AppUpdateErrorCode::ErrorDownloadNotPresent);
}

}  // namespace
