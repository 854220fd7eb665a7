#pragma once

namespace Engine {
class GameObject;
class Scene;
}  // namespace Engine

// The developer tools switch (`--dev-tools`): while it is on, every scene that loads gets the
// debug overlay (one for the run), the screenshot key and the hand pointer, and the classic and
// challenge scenes the level-jump row on their play screen. Off, nothing is placed.
namespace DevTools {

void SetEnabled(bool on);
bool Enabled();
// What the switch places in a scene; called for each scene that loads while it is on.
void PlaceIn(Engine::Scene* scene);
// Adds the screenshot key to an object of a scene's own (the lobby's web bridge carries it).
void AddScreenshotKey(Engine::GameObject* go);

}  // namespace DevTools
