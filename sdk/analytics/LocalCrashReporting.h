#pragma once

#include <atomic>
#include <filesystem>
#include <mutex>

#include "sdk/analytics/CrashReporting.h"

namespace Sdk::Analytics {

// Writes crash_report.txt into the data folder. Without a data folder nothing is installed and
// one line says so.
class LocalCrashReporting final : public ICrashReporting {
public:
    static constexpr const char* FileName = "crash_report.txt";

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
