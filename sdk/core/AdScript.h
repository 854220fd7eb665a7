#pragma once

#include <deque>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "sdk/core/Settings.h"

namespace Sdk {

enum class LoadResult { Fill, Fail, NoAnswer };

// The outcome of one ad load.
struct LoadScript {
    LoadResult result = LoadResult::Fill;
    int delayMs = 300;
    std::optional<int> errorCode;  // empty: the SDK's own no-fill code
    std::string message = "No fill";

    static LoadScript Filled(int delayMs = 300) { return Make(LoadResult::Fill, delayMs, std::nullopt); }
    static LoadScript Failed(int delayMs = 300, std::optional<int> code = std::nullopt) {
        return Make(LoadResult::Fail, delayMs, code);
    }
    static LoadScript Unanswered() { return Make(LoadResult::NoAnswer, 0, std::nullopt); }

private:
    static LoadScript Make(LoadResult result, int delayMs, std::optional<int> code) {
        LoadScript s;
        s.result = result;
        s.delayMs = delayMs;
        s.errorCode = code;
        return s;
    }
};

// How a show of a unit goes. A show that does not fail is displayed, pays `revenue`, grants the
// reward of rewarded kinds after the countdown and is hidden when closed.
struct ShowScript {
    bool fails = false;
    std::optional<int> errorCode;  // empty: the SDK's own display-failure code
    std::string message = "Display failed";
    // A failed display also raises the hidden event, as some SDKs do.
    bool alsoHidden = false;
    double revenue = 0.0015;
    std::string network = "LocalNetwork";
    int displayDelayMs = 150;
    // A rewarded show that earned its reward sends it only after the hidden event, as real
    // services may.
    bool rewardAfterClose = false;

    static ShowScript Paying(double revenue) {
        ShowScript s;
        s.revenue = revenue;
        return s;
    }
    static ShowScript RewardingAfterClose() {
        ShowScript s;
        s.rewardAfterClose = true;
        return s;
    }
    static ShowScript Failing(bool alsoHidden = false) {
        ShowScript s;
        s.fails = true;
        s.alsoHidden = alsoHidden;
        return s;
    }
};

// Scripted outcomes per unit id. Loads take the unit's scripted outcomes in order; when they run
// out, the run's ads mode decides. A unit's show script holds until replaced.
class AdScriptBook {
public:
    void SetMode(AdsMode mode);
    AdsMode mode() const;
    void ScriptLoads(const std::string& unitId, std::vector<LoadScript> outcomes);
    void ScriptShow(const std::string& unitId, ShowScript script);
    LoadScript NextLoad(const std::string& unitId);
    ShowScript Show(const std::string& unitId) const;
    void Clear();

    static LoadScript ForMode(AdsMode mode);

private:
    mutable std::mutex mutex_;
    AdsMode mode_ = AdsMode::Fill;
    std::map<std::string, std::deque<LoadScript>> loads_;
    std::map<std::string, ShowScript> shows_;
};

}  // namespace Sdk
