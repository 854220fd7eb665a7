/*
 * Decides how each simulated ad load and show turns out. Loads use up a queue per unit and then
 * fall back to the mode, while a show script is read without being used up. One mutex guards the
 * mode and both maps.
 */
#include "sdk/core/AdScript.h"

namespace Sdk {

void AdScriptBook::SetMode(AdsMode mode) {
    std::lock_guard lock(mutex_);
    mode_ = mode;
}

AdsMode AdScriptBook::mode() const {
    std::lock_guard lock(mutex_);
    return mode_;
}

void AdScriptBook::ScriptLoads(const std::string& unitId, std::vector<LoadScript> outcomes) {
    std::lock_guard lock(mutex_);
    auto& queue = loads_[unitId];
    // Replaces what was left of an earlier script; an empty list puts the unit back on the mode at
    // once.
    queue.assign(outcomes.begin(), outcomes.end());
}

void AdScriptBook::ScriptShow(const std::string& unitId, ShowScript script) {
    std::lock_guard lock(mutex_);
    shows_[unitId] = std::move(script);
}

LoadScript AdScriptBook::NextLoad(const std::string& unitId) {
    std::lock_guard lock(mutex_);
    auto it = loads_.find(unitId);
    if (it == loads_.end() || it->second.empty()) return ForMode(mode_);
    LoadScript next = it->second.front();
    it->second.pop_front();
    return next;
}

ShowScript AdScriptBook::Show(const std::string& unitId) const {
    std::lock_guard lock(mutex_);
    auto it = shows_.find(unitId);
    return it == shows_.end() ? ShowScript{} : it->second;
}

void AdScriptBook::Clear() {
    std::lock_guard lock(mutex_);
    // The mode is kept, so later loads still follow it.
    loads_.clear();
    shows_.clear();
}

LoadScript AdScriptBook::ForMode(AdsMode mode) {
    LoadScript s;
    switch (mode) {
        case AdsMode::Fill:
            // The defaults of LoadScript stand: filled after 300 ms.
            break;
        case AdsMode::NoFill:
            s.result = LoadResult::Fail;
            break;
        case AdsMode::Slow:
            s.delayMs = 8000;
            break;
    }
    return s;
}

}  // namespace Sdk
