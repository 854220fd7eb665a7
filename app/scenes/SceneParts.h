#pragma once

#include <memory>

#include "engine/base/Color.h"
#include "engine/base/Vector3.h"

namespace Engine {
class Camera;
class GameObject;
class Material;
class ParticleSystem;
class Transform;
}  // namespace Engine

namespace Ostrel::Core {
class DrawSparkle;
}

namespace Ostrel::Manager {
class PlayController;
}

// Pieces the play scenes' builders share, with their authored values.
namespace Ostrel::App::SceneParts {

// World draw order above the level (picture 0 ... pen 10).
inline constexpr int kHintOrder = 11;
inline constexpr int kSparkleOrder = 12;
inline constexpr int kHandOrder = 14;
inline constexpr int kEraserOrder = 20;
inline constexpr int kConfettiOrder = 25;

// A full-screen cover shown while a play scene starts; its controller hides it once the screens
// are up.
Engine::GameObject* BuildFakeLoading();

// Starts the ad services when the start-up sequence has not (a play scene loaded on its own, as
// tests and tools do), so skip and hint find their rewarded ads; otherwise nothing, so a scene
// load never starts the mediation SDK, or sends its start event, a second time.
void EnsureAdsStarted();
// The template scenes' sound: the effects source and the looping background music.
void BuildTemplateAudio();
// A line material over the solid stroke texture.
std::shared_ptr<Engine::Material> LineMaterial(const char* name, Engine::Color color);
// A world-space particle system drawing one of the effect sprites, not playing on wake.
Engine::ParticleSystem* Particles(const char* name, Engine::Transform* parent, const char* sprite, int order);
// The scene camera (tagged main) with its level-frame fit.
Engine::Camera* BuildCamera();
// The sound manager every play scene carries, with the game's clips.
void BuildSoundManager();
// The re-engagement notifications every play scene carries, on the game's channel.
void BuildNotifications();
// The skip wipe's eraser with its chalk dust.
void BuildEraser();
// The sparkle that follows the pen tip; `glints` adds the second layer of the play scenes.
Core::DrawSparkle* BuildSparkle(bool glints);
// Two bursts of confetti (or stars) from `at` towards `direction`.
Engine::ParticleSystem* BuildBurst(const char* name, const char* sprite, Engine::Vector3 at,
                                   Engine::Vector3 direction);
// Everything the classic and the challenge controller are given alike: camera, confetti, line
// materials, the level list at `levelPath`, the catalogue, the idle hand, the hint marker, the
// limits, the effect holder, the sparkle and the start-up cover.
void DressPlayController(Manager::PlayController& controller, Engine::Camera* camera, const char* levelPath);

}  // namespace Ostrel::App::SceneParts
