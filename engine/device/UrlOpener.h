#pragma once

#include <functional>
#include <string>
#include <vector>

namespace Engine {

// The system's address opener (a browser tab, the store app). Every address asked for is logged
// and kept in order for tests; the window installs the desktop opener, headless runs open
// nothing. Only web addresses are handed on: the text comes from settings and store data, and
// another scheme could start any program the desktop maps to it. Main thread only.
class UrlOpener {
public:
    // False, with one log line, when the address is refused or the desktop could not open it.
    static bool Open(const std::string& url);
    // Every address Open accepted since the last reset, oldest first.
    static const std::vector<std::string>& Opened();
    static bool IsWebAddress(const std::string& url);
    // The backend's way to the desktop; empty: addresses are only logged. Kept across resets.
    static void SetDesktopOpener(std::function<bool(const std::string&)> open);
    static void Reset();
};

}  // namespace Engine
