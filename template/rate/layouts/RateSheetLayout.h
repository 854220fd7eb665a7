#pragma once

namespace Engine {
class GameObject;
class Transform;
}  // namespace Engine

// The template's rate sheet and the popup that hosts it, registered as templates: the sheet
// under RATE_SHEET (what KQRate makes), the popup under GameConst::Popup::POPUP_RATE.
namespace RateSheetLayout {

inline constexpr const char* RATE_SHEET = "Prefabs/Rate/RateSheet";

// Safe to call again.
void Register();

Engine::GameObject* BuildRateSheet(Engine::Transform* parent);
Engine::GameObject* BuildPopupRate(Engine::Transform* parent);

}  // namespace RateSheetLayout
