#pragma once

namespace Vantix::Systems {

// Which stored sound settings a component applies, as a bit mask.
enum class OptionSetingSound : int {
    None = 0,
    ToggleMusic = 1,
    ToggleSFX = 2,
    SliderMusic = 4,
    SliderSFX = 8,
    SliderMaster = 16,
    ToggleVibrate = 32,
};

constexpr OptionSetingSound operator|(OptionSetingSound a, OptionSetingSound b) {
    return static_cast<OptionSetingSound>(static_cast<int>(a) | static_cast<int>(b));
}

constexpr bool HasFlag(OptionSetingSound set, OptionSetingSound flag) {
    return (static_cast<int>(set) & static_cast<int>(flag)) != 0;
}

}  // namespace Vantix::Systems
