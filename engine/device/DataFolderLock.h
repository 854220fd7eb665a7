#pragma once

#include <string>

namespace Engine {

// An advisory lock on the data folder (flock on "<folder>/ostrel.lock"), held until the process
// ends, so two games never share one folder's files. The kernel drops it when the process dies,
// so a crash never leaves the folder locked.
class DataFolderLock {
public:
    static constexpr const char* kFileName = "ostrel.lock";

    // Takes the lock on `dir` (after releasing one on another folder). True when this process holds
    // it; false with the reason when another process does or the lock file cannot be opened.
    // `inUse` tells the first case from the second.
    static bool Acquire(const std::string& dir, bool& inUse, std::string& error);
    static void Release();
    static std::string HeldFolder();  // "" when none
};

}  // namespace Engine
