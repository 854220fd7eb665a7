#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "sdk/core/Journal.h"

namespace Sdk::Analytics {

// A report written by an earlier run that died.
struct CrashReport {
    std::filesystem::path path;
    std::string error;  // the "error:" line: what was thrown, or the fatal signal
    std::string text;   // the whole report, backtrace included
};

// The service's crash reporting. Once uncaught errors are fatal, an uncaught exception or a fatal
// signal writes a report into the data folder before the process dies; the next start finds it.
class ICrashReporting {
public:
    virtual ~ICrashReporting() = default;
    virtual void SetReportUncaughtExceptionsAsFatal(bool fatal) = 0;
    virtual bool ReportUncaughtExceptionsAsFatal() const = 0;
    // The report an earlier run left, if any.
    virtual std::optional<CrashReport> PendingReport() const = 0;
    // Called once the waiting report has been dealt with, so the next start does not find it again.
    virtual void DeletePendingReport() = 0;
    virtual Journal& journal() = 0;
};

}  // namespace Sdk::Analytics
