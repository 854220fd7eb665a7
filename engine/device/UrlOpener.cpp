/*
 * Checks that an address is plain http or https, records it, then passes it to an installed
 * callback. One lazily created state object holds the record and the callback, and registers its
 * own reset on first use.
 */
#include "engine/device/UrlOpener.h"

#include <algorithm>
#include <cctype>

#include "engine/base/Log.h"
#include "engine/core/World.h"

namespace Engine {
namespace {

struct State {
    std::vector<std::string> opened;
    std::function<bool(const std::string&)> desktop;
    bool hooked = false;
};

State& S() {
    static State s;
    if (!s.hooked) {
        // Set before registering, so a nested S() call, such as the one Reset makes, cannot add
        // the hook twice.
        s.hooked = true;
        World::AddResetHook(&UrlOpener::Reset);
    }
    return s;
}

// The prefix must be lower case: only the text is folded.
bool StartsWithNoCase(const std::string& text, std::string_view prefix) {
    if (text.size() < prefix.size()) return false;
    for (size_t i = 0; i < prefix.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(text[i])) != prefix[i]) return false;
    return true;
}

}  // namespace

bool UrlOpener::IsWebAddress(const std::string& url) {
    bool scheme = StartsWithNoCase(url, "https://") || StartsWithNoCase(url, "http://");
    bool clean = std::none_of(url.begin(), url.end(), [](char c) {
        auto u = static_cast<unsigned char>(c);
        return u <= 0x20 || u == 0x7f;
    });
    return scheme && clean && url.find("://") + 3 < url.size();
}

bool UrlOpener::Open(const std::string& url) {
    State& s = S();
    if (!IsWebAddress(url)) {
        Debug::LogWarning(Format("UrlOpener: '{0}' is not a web address; not opened", url));
        return false;
    }
    Debug::Log(Format("UrlOpener: opening {0}", url));
    // Recorded before the desktop is tried, so an address it fails to open still counts.
    s.opened.push_back(url);
    if (s.desktop && !s.desktop(url)) {
        Debug::LogWarning(Format("UrlOpener: the desktop could not open {0}", url));
        return false;
    }
    return true;
}

const std::vector<std::string>& UrlOpener::Opened() {
    return S().opened;
}

void UrlOpener::SetDesktopOpener(std::function<bool(const std::string&)> open) {
    S().desktop = std::move(open);
}

void UrlOpener::Reset() {
    S().opened.clear();
}

}  // namespace Engine
