/*
 * StartRunning fixes the target and the starting number, and SetRate turns the gap between them
 * into whole units per second. Update then moves curent by that rate until it would reach or pass
 * the target, writes the target exactly and goes idle by zeroing deltaNumber. Show formats each
 * value and appends currency. Both currency and formatFunction persist between runs, so a later
 * StartRunning that does not set them still shows with the earlier ones.
 */
#include "framework/widgets/UpdatingLabel.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <limits>
#include <optional>
#include <stdexcept>
#include <string_view>

#include "engine/base/Log.h"
#include "engine/core/GameObject.h"
#include "engine/time/Time.h"
#include "framework/utils/StringUtility.h"

namespace {

// A whole number as the template's parser reads it: blanks around, an optional sign, digits, and
// nothing that does not fit the range.
std::optional<std::int64_t> ParseWhole(std::string_view s, std::int64_t lo, std::int64_t hi) {
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front()))) s.remove_prefix(1);
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back()))) s.remove_suffix(1);
    bool negative = false;
    if (!s.empty() && (s.front() == '-' || s.front() == '+')) {
        negative = s.front() == '-';
        s.remove_prefix(1);
    }
    // Blank text and a lone sign end up here.
    if (s.empty()) return std::nullopt;
    // Accumulated as a negative number, which reaches the lowest value without overflowing.
    std::int64_t value = 0;
    for (char c : s) {
        if (c < '0' || c > '9') return std::nullopt;
        int digit = c - '0';
        // Checks that value * 10 - digit fits before computing it. Division rounds toward zero,
        // which makes the bound exact for negative numbers: after 922337203685477580 a digit 8 is
        // accepted and a 9 refused.
        if (value < (std::numeric_limits<std::int64_t>::min() + digit) / 10) return std::nullopt;
        value = value * 10 - digit;
    }
    if (!negative) {
        // The lowest value has no positive counterpart, so 9223372036854775808 without a minus
        // sign is refused.
        if (value == std::numeric_limits<std::int64_t>::min()) return std::nullopt;
        value = -value;
    }
    if (value < lo || value > hi) return std::nullopt;
    return value;
}

std::optional<std::int64_t> ParseInt64(std::string_view s) {
    return ParseWhole(s, std::numeric_limits<std::int64_t>::min(), std::numeric_limits<std::int64_t>::max());
}

std::int64_t ParseOrThrow(std::string_view s, std::int64_t lo, std::int64_t hi) {
    if (auto v = ParseWhole(s, lo, hi)) return *v;
    throw std::invalid_argument("UpdatingLabel: '" + std::string(s) + "' is not in a correct number format");
}

std::int64_t ShownNumber(const std::string& text) {
    if (text.empty()) return 0;
    // Dots count as thousands separators and are tested first, so text with a dot never reaches
    // the suffix letters below.
    if (text.find('.') != std::string::npos) {
        std::string digits = text;
        std::erase(digits, '.');
        return ParseInt64(digits).value_or(0);
    }
    std::int64_t factor = 0;
    switch (text.back()) {
        case 'K':
            factor = 1'000;
            break;
        case 'M':
            factor = 1'000'000;
            break;
        case 'B':
            factor = 1'000'000'000;
            break;
        default:
            return ParseInt64(text).value_or(0);
    }
    std::string_view number(text.data(), text.size() - 1);
    return ParseOrThrow(number, std::numeric_limits<std::int64_t>::min(),
                        std::numeric_limits<std::int64_t>::max()) *
           factor;
}

}  // namespace

void UpdatingLabel::Awake() {
    TakeLabel();
}

void UpdatingLabel::TakeLabel() {
    // An assigned label is kept. StartRunning calls this too, so it also works before Awake.
    if (!label) label = GetComponent<Engine::Label>();
}

void UpdatingLabel::SetRate(double gap, int whenZero) {
    double rate = gap / duration;
    // A zero duration gives infinity, or NaN when the gap is zero as well.
    if (!std::isfinite(rate)) {
        // No time to count in: show the target at once rather than step by a meaningless rate.
        curent = target;
        deltaNumber = 0;
        deltaTime = 0;
        Show();
        return;
    }
    // A gap beyond 32 bits counts at the fastest rate the field holds.
    rate = std::clamp(rate, static_cast<double>(std::numeric_limits<int>::min()),
                      static_cast<double>(std::numeric_limits<int>::max()));
    // The fraction is cut off: a gap of 3 over 5 s is 0.6, which becomes 0, so whenZero supplies a
    // rate of one unit in the right direction.
    deltaNumber = static_cast<int>(rate);
    if (deltaNumber == 0) deltaNumber = whenZero;
}

void UpdatingLabel::StartRunning(std::int64_t target_, float duration_) {
    TakeLabel();
    duration = duration_;
    target = target_;
    curent = ShownNumber(label ? label->text() : std::string());
    // Subtracting as doubles avoids integer overflow between far-apart values. Equal values get a
    // rate of -1, and the first step then lands on the target and stops.
    SetRate(static_cast<double>(target) - static_cast<double>(curent), curent < target ? 1 : -1);
}

void UpdatingLabel::StartRunning(std::int64_t target_, float duration_, const std::string& sub) {
    TakeLabel();
    duration = duration_;
    target = target_;
    currency = sub;
    std::string text = label ? label->text() : std::string();
    if (text.empty()) {
        curent = 0;
    } else if (text.size() < sub.size()) {
        throw std::invalid_argument("UpdatingLabel: '" + text + "' is shorter than its suffix '" + sub + "'");
    } else {
        // The suffix is cut by length, not compared, so the label must already end in one that
        // long: "250$" less "$" gives 250.
        curent = ParseOrThrow(std::string_view(text).substr(0, text.size() - sub.size()),
                              std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
    }
    SetRate(static_cast<double>(target) - static_cast<double>(curent), curent < target ? 1 : -1);
    Engine::Debug::Log(Engine::Format("StartRunning {0}, {1}, {2}", target, duration, deltaNumber));
}

void UpdatingLabel::StartRunning(std::int64_t target_, float duration_, const std::string& sub,
                                 UpdatingFormatNumber callback) {
    TakeLabel();
    duration = duration_;
    target = target_;
    currency = sub;
    formatFunction = std::move(callback);
    // The label's text is not read here, so whatever the callback produced earlier never has to be
    // parsed.
    curent = 0;
    SetRate(static_cast<double>(target), target <= 0 ? -1 : 1);
    Engine::Debug::Log(Engine::Format("StartRunning {0}, {1}, {2}, {3}", target, duration, sub, deltaNumber));
}

void UpdatingLabel::Update() {
    if (deltaNumber == 0) return;
    deltaTime += Engine::Time::DeltaTime();
    // Short frames add up until one interval has passed, which limits how often the text is
    // rebuilt.
    if (deltaTime < INTERVAL) return;
    // With 0.025 s gathered and a rate of 5000, the step is 125.
    auto step = static_cast<std::int64_t>(static_cast<double>(deltaTime) * deltaNumber);
    // A step cut to 0 would stall the count, so it becomes one unit: a rate of 10 over 0.025 s is
    // only 0.25.
    if (step == 0) step = deltaNumber >= 1 ? 1 : -1;
    std::int64_t next = curent + step;
    // The sign of the rate says which side of the target is still short of it. From 90 with a step
    // of 25, 115 is past a target of 100, so 100 is shown.
    bool before = deltaNumber > 0 ? next < target : next > target;
    if (before) {
        curent = next;
    } else {
        curent = target;
        deltaNumber = 0;
    }
    Show();
    deltaTime = 0;
}

void UpdatingLabel::Show() {
    Engine::Label* l = label.Get();
    if (!l) return;
    l->SetText((formatFunction ? formatFunction(curent) : StringUtility::StandardNumber(curent)) + currency);
}
