#pragma once

#include <filesystem>

namespace Sdk::Analytics {

// The process-wide hooks that turn an uncaught error into a crash report: a terminate handler
// (uncaught exceptions and other calls of std::terminate) and handlers of the fatal signals. The
// report is written with async-signal-safe calls only, first to a temporary file that is then
// renamed, so a reader never sees half a report. The process still dies as it would have.
class CrashHandler {
public:
    // Replaces an earlier installation. False when the path does not fit the handler's buffer. Any
    // thread may call it; the fatal signals' alternate stack goes to the main thread, at once or
    // with the next frame's posted work.
    static bool Install(const std::filesystem::path& reportFile);
    // Puts back the handlers that were there before.
    static void Uninstall();
    static bool Installed();
};

}  // namespace Sdk::Analytics
