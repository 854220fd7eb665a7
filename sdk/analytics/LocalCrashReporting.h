#pragma once

#include <atomic>
#include <filesystem>
#include <mutex>

#include "sdk/analytics/CrashReporting.h"

namespace Sdk::Analytics {

// Writes crash_report.txt into the data folder. Without a data folder nothing is installed and
// one line says so. Switching fatal reports on takes the report an earlier run left, as the
// service does at start: one log line gives its error and it moves to crash_report.previous.txt,
// where it stays readable and is not reported again.
class LocalCrashReporting final : public ICrashReporting {
public:
    static constexpr const char* FileName = "crash_report.txt";
    static constexpr const char* PreviousFileName = "crash_report.previous.txt";

    LocalCrashReporting() : journal_("crash") {}
    ~LocalCrashReporting() override;

    void SetDataFolder(const std::filesystem::path& folder);
    std::filesystem::path ReportPath() const;

    void SetReportUncaughtExceptionsAsFatal(bool fatal) override;
    bool ReportUncaughtExceptionsAsFatal() const override { return fatal_.load(); }
    std::optional<CrashReport> PendingReport() const override;
    void DeletePendingReport() override;
    Journal& journal() override { return journal_; }

private:
    Journal journal_;
    mutable std::mutex mutex_;
    std::filesystem::path folder_;
    std::atomic<bool> fatal_{false};
};

}  // namespace Sdk::Analytics
