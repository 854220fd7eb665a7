/*
 * SetEnabled adds or removes a scene-loaded listener, whose token sits in one shared state. For
 * each scene reported, PlaceIn builds the tools and gives the self-hiding ones to a one-shot
 * switch object, which shows them and destroys itself. This relies on the switch's Start running
 * after theirs.
 */
#include "template/devtools/DevTools.h"

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/World.h"
#include "template/devtools/DebugCanvas.h"
#include "template/devtools/HandPointer.h"
#include "template/devtools/JumpRowPlacer.h"
#include "template/devtools/TakeScreenshot.h"
#include "template/devtools/layouts/DevToolsLayouts.h"
#include "template/records/config/GameConst.h"

namespace DevTools {
namespace {

// The overlay and the hand hide themselves before their first frame, as shipped; the switch
// shows them again once they have.
class DevToolsSwitch : public Engine::Behaviour {
public:
    std::vector<Engine::Ref<Engine::GameObject>> show;
    void Start() override {
        // An object destroyed in the meantime resolves to null and is skipped.
        for (const auto& ref : show)
            if (Engine::GameObject* go = ref.Get()) go->SetActive(true);
        Engine::Object::Destroy(gameObject());
    }
};

// Counts just a T in the persistent scene; one in an ordinary scene does not stop the next scene
// from getting its own.
template <typename T>
bool KeptForTheRun() {
    Engine::Scene* kept = Engine::World::Get().PersistentScene();
    for (T* t : Engine::World::Get().FindObjectsOfType<T>(true))
        if (t->gameObject()->scene() == kept) return true;
    return false;
}

struct State {
    bool on = false;
    // Meaningful only while on is true.
    int token = 0;
};

State& S() {
    static State state;
    return state;
}

}  // namespace

void SetEnabled(bool on) {
    State& s = S();
    // A repeated call must do nothing: a second add would overwrite the token, and the first
    // listener could no longer be removed.
    if (s.on == on) return;
    s.on = on;
    if (on)
        s.token = Engine::SceneManager::AddSceneLoaded(
            [](Engine::Scene* scene, Engine::LoadSceneMode) { PlaceIn(scene); });
    else
        Engine::SceneManager::RemoveSceneLoaded(s.token);
}

bool Enabled() {
    return S().on;
}

// Null, or an object that already has the key, is left alone, so repeated calls do not stack
// components.
void AddScreenshotKey(Engine::GameObject* go) {
    if (go && !go->GetComponent<TakeScreenshot>()) go->AddComponent<TakeScreenshot>();
}

void PlaceIn(Engine::Scene* scene) {
    if (!scene) return;
    DevToolsLayouts::Register();
    Engine::World::SceneContext inScene(scene);
    Engine::World::ConstructionScope scope;
    std::vector<Engine::Ref<Engine::GameObject>> show;
    // When an overlay already exists, the list ends up holding just the hand.
    if (!DebugCanvas::Instance()) show.emplace_back(DevToolsLayouts::BuildDebugCanvas(nullptr));
    // Each scene its own key, until the lobby's bridge brings one that stays for the run.
    if (!KeptForTheRun<TakeScreenshot>()) AddScreenshotKey(Engine::GameObject::Create("TakeScreenshot"));
    show.emplace_back(DevToolsLayouts::BuildHandPointer(nullptr)->gameObject());
    const bool classic = scene->buildIndex == static_cast<int>(GameConst::SceneID::GAMEPLAY);
    const bool challenge = scene->buildIndex == static_cast<int>(GameConst::SceneID::CHALLENGE);
    // Any other scene gets no row; the flag tells the placer which of the two play screens to look
    // for.
    if (classic || challenge)
        Engine::GameObject::Create("JumpRowPlacer")->AddComponent<JumpRowPlacer>()->classic = classic;
    // The list is assigned after AddComponent returns, which works because the switch reads it in
    // Start.
    Engine::GameObject::Create("DevToolsSwitch")->AddComponent<DevToolsSwitch>()->show = std::move(show);
}

}  // namespace DevTools
