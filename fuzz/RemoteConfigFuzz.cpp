#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Log.h"
#include "framework/utils/StringUtility.h"
#include "sdk/analytics/LocalRemoteConfig.h"
#include "services/remoteconfig/RemoteConfigMgr.h"

namespace {

void Check(bool ok) {
    if (!ok) std::abort();
}

std::vector<std::string_view> Split(std::string_view text, char by) {
    std::vector<std::string_view> out;
    for (size_t start = 0;;) {
        size_t at = text.find(by, start);
        out.push_back(text.substr(start, at == std::string_view::npos ? std::string_view::npos : at - start));
        if (at == std::string_view::npos) return out;
        start = at + 1;
    }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    Engine::Debug::SetEnabled(false);
    return 0;
}

// The input is a server file, a force_update rule and an app version, NUL-separated. The file is
// read as the stand-in reads it, each value as the manager reads it, and the rule is evaluated
// against the version; the version order must be a consistent order.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto parts = Split(std::string_view(reinterpret_cast<const char*>(data), size), '\0');
    const std::string_view file = parts[0];
    const std::string rule(parts.size() > 1 ? parts[1] : std::string_view());
    const std::string version(parts.size() > 2 ? parts[2] : std::string_view("1.0.0"));

    if (auto values = Sdk::Analytics::LocalRemoteConfig::ParseServerText(file, "fuzz.json")) {
        for (const auto& [key, text] : *values) {
            // A whole number is a sign at most and digits, nothing else.
            if (RemoteConfigMgr::ParseInt(text))
                Check(!text.empty() &&
                      text.find_first_not_of("0123456789", text[0] == '+' || text[0] == '-' ? 1 : 0) ==
                          std::string::npos);
            RemoteConfigMgr::ParseBool(text);
        }
    }

    static RemoteConfigMgr* mgr = RemoteConfigMgr::Instance();
    mgr->Data.forceUpdate = rule;
    mgr->SolveForceUpdateData(version);

    for (std::string_view item : Split(rule, ',')) {
        while (!item.empty() && (item.front() == '<' || item.front() == '=' || item.front() == ' '))
            item.remove_prefix(1);
        auto ab = StringUtility::TryCompareVersion(version, item);
        auto ba = StringUtility::TryCompareVersion(item, version);
        Check(ab.has_value() == ba.has_value());
        if (ab) Check(*ab == -*ba && *ab >= -1 && *ab <= 1);
    }
    Check(StringUtility::TryCompareVersion(version, version) == 0);
    return 0;
}
