#pragma once

// The templates ("Feature Boxs/<name>") of the settings, rate and disconnect screens.
namespace Ostrel::Box::PopupLayout {

// Above the end-of-level screens, in the order settings < rate < loading (90) < disconnect.
inline constexpr int kSettingOrder = 70;
inline constexpr int kRateOrder = 75;
inline constexpr int kDisconnectOrder = 95;

void RegisterSettingBox();
void RegisterRateBox();
void RegisterDisconnectBox();

}  // namespace Ostrel::Box::PopupLayout
