/*
 * Switches crash reports on and off and looks after the report file a crashed run leaves behind.
 * Switching on needs a data folder, so SetDataFolder comes first; an earlier report is then moved
 * aside before CrashHandler is installed on the same path. fatal_ is true only after a successful
 * install, and both switching off and destruction use it to decide whether to uninstall.
 */
#include "sdk/analytics/LocalCrashReporting.h"

#include <fstream>
#include <sstream>

#include "engine/base/Log.h"
#include "sdk/analytics/CrashHandler.h"

namespace Sdk::Analytics {

LocalCrashReporting::~LocalCrashReporting() {
    if (fatal_) CrashHandler::Uninstall();
}

void LocalCrashReporting::SetDataFolder(const std::filesystem::path& folder) {
    std::lock_guard lock(mutex_);
    folder_ = folder;
}

std::filesystem::path LocalCrashReporting::ReportPath() const {
    std::lock_guard lock(mutex_);
    return folder_.empty() ? std::filesystem::path() : folder_ / FileName;
}

void LocalCrashReporting::SetReportUncaughtExceptionsAsFatal(bool fatal) {
    journal_.RecordCall("SetReportUncaughtExceptionsAsFatal", {fatal ? "true" : "false"});
    if (!fatal) {
        // The exchange lets only one caller see true, so switching off twice uninstalls once.
        if (fatal_.exchange(false)) CrashHandler::Uninstall();
        return;
    }
    std::filesystem::path path = ReportPath();
    if (path.empty()) {
        Engine::Debug::LogWarning("Crash reporting has no data folder; crash reports are not written");
        return;
    }
    std::error_code ec;
    std::filesystem::create_directories(path.parent_path(), ec);
    if (auto earlier = PendingReport()) {
        std::filesystem::path previous = path.parent_path() / PreviousFileName;
        // This overload reports failure through ec instead of throwing. After a failure the report
        // is still at `path`, and the log line names that place.
        std::filesystem::rename(path, previous, ec);
        Engine::Debug::LogWarning(Engine::Format(
            "Crash reporting: the last run crashed ({0}); its report is in '{1}'",
            earlier->error.empty() ? "no error line" : earlier->error, (ec ? path : previous).string()));
    }
    if (!CrashHandler::Install(path)) {
        Engine::Debug::LogError(Engine::Format("Crash reports cannot be written to '{0}'", path.string()));
        return;
    }
    fatal_ = true;
}

std::optional<CrashReport> LocalCrashReporting::PendingReport() const {
    std::filesystem::path path = ReportPath();
    std::error_code ec;
    if (path.empty() || !std::filesystem::is_regular_file(path, ec)) return std::nullopt;
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::stringstream text;
    text << in.rdbuf();
    CrashReport report;
    report.path = path;
    report.text = text.str();
    std::istringstream lines(report.text);
    for (std::string line; std::getline(lines, line);) {
        // The first line with this prefix wins, and 7 is the prefix length: "error: bad index"
        // gives "bad index". Without such a line the error stays empty.
        if (line.rfind("error: ", 0) == 0) {
            report.error = line.substr(7);
            break;
        }
    }
    return report;
}

void LocalCrashReporting::DeletePendingReport() {
    journal_.RecordCall("DeletePendingReport");
    std::filesystem::path path = ReportPath();
    std::error_code ec;
    if (!path.empty()) std::filesystem::remove(path, ec);
}

}  // namespace Sdk::Analytics
