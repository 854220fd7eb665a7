#pragma once

class HandPointer;

namespace Engine {
class GameObject;
class Transform;
}  // namespace Engine

// The developer tools' layouts: the debug overlay, the hand pointer with its click burst, the
// lobby's developer popup and the play screens' level-jump row.
namespace DevToolsLayouts {

// Above the template's popups: the overlay, then the hand over everything.
inline constexpr int kOverlayOrder = 900;
inline constexpr int kHandOrder = 1000;

// The developer popup's template at its resource path. Safe to call again.
void Register();

Engine::GameObject* BuildDebugCanvas(Engine::Transform* parent);
HandPointer* BuildHandPointer(Engine::Transform* parent);
Engine::GameObject* BuildCheatPopup(Engine::Transform* parent);
// Previous level, guide test and next level at the top of a play screen's HUD, between its round
// buttons and clear of the figure.
Engine::GameObject* BuildJumpRow(Engine::Transform* hud, bool classic);

}  // namespace DevToolsLayouts
