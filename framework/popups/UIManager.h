#pragma once

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <typeindex>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/time/Routine.h"
#include "framework/popups/BasePopup.h"
#include "framework/popups/PopupInfo.h"
#include "framework/popups/QueuedPopup.h"
#include "framework/singletons/Singleton.h"

namespace Engine {
class GameObject;
class Scene;
enum class LoadSceneMode;
}  // namespace Engine
class MainMenu;

// The template's popup stack: pushes and pops are queued and carried out one at a time, at most
// one starting per frame, so each popup's show and hide routines finish before the next request.
// Popups with a canvas get rising sorting orders from 10. It also loads template scenes by name.
// Popups, queued pops and the canvas object that went with their scene are forgotten, never
// touched. Main thread only.
class UIManager : public Singleton<UIManager> {
public:
    static constexpr int DEFAULT_POPUP_ORDER = 10;

    std::vector<Engine::Ref<BasePopup>> pseudoStack;  // index 0 = top
    std::deque<QueuedPopup> queue;
    std::map<std::type_index, Engine::Ref<BasePopup>> cache;
    std::string currentScreen;
    Engine::Ref<Engine::GameObject> canvasObject;
    bool isScreenBusy = false;
    int popupOrder = DEFAULT_POPUP_ORDER;
    std::function<void()> sceneLoadedCallback;
    bool useTransition = false;

    // Links to the template above this layer: the message popup's path and the lobby component
    // of a canvas object. World::Reset keeps them (they are set once at start-up).
    static void SetMessagePopupPath(std::string path);
    static void SetLobbyFinder(std::function<MainMenu*(Engine::GameObject*)> finder);

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    void ShowPopup(const std::string& name, std::shared_ptr<const PopupInfo> info = nullptr);
    void ShowPopup(const std::string& name, PopupInfo info);
    BasePopup* HidePopup();
    // Pops from the top down to and including the first popup of that exact class.
    BasePopup* HidePopup(std::type_index type);
    template <typename T>
    BasePopup* HidePopup() {
        return HidePopup(std::type_index(typeid(T)));
    }
    // Pops this popup when it is stacked and not already due to be popped.
    BasePopup* HidePopup(BasePopup* popup);
    void HidePopupToScreen(std::type_index type);
    BasePopup* HidePopupByName(const std::string& popName);
    BasePopup* GetNextUnpoppedPopup();
    BasePopup* TopPopup();
    BasePopup* PendingTopScreen();
    BasePopup* UnderTopScreen();
    const std::vector<Engine::Ref<BasePopup>>& GetUIScreens();
    template <typename T>
    T* GetScreen() {
        auto it = cache.find(std::type_index(typeid(T)));
        return it == cache.end() ? nullptr : static_cast<T*>(it->second.Get());
    }
    const std::string& CurrentScreen() const { return currentScreen; }
    void SetCurrentScreen(std::string value) { currentScreen = std::move(value); }
    void SetCanvas(Engine::GameObject* canvas);
    Engine::GameObject* GetCanvas() const { return canvasObject.Get(); }
    bool IsLobbyScene();
    MainMenu* GetLobbyScene();
    void ShowWarnNotify(const std::string& message);
    void ShowMessageDialog(const std::string& title, const std::string& message,
                           std::function<void()> callback);
    void ClearStack();
    void LoadScene(const std::string& sceneName, std::function<void()> callback, bool transition);

private:
    // Pushes whose popup raised popupOrder, so that only their pops lower it again.
    std::set<int> raisedOrder_;
    int sceneLoadedToken_ = 0;

    void Prune();
    bool IsDueToPop(const BasePopup* popup) const;
    void QueuePop(BasePopup* popup);
    void OnSceneLoaded(Engine::Scene* scene, Engine::LoadSceneMode mode);
    BasePopup* TakeFromCache(std::type_index type);
    BasePopup* Place(const Engine::Template* screen, std::type_index type, bool topMatch);
    void FinishPush(BasePopup* popup);
    void FinishPop(BasePopup* popup);

    static Engine::Routine PushRoutine(UIManager* self, QueuedPopup request);
    static Engine::Routine PopRoutine(UIManager* self, QueuedPopup request);
    static Engine::Routine LoadSceneRoutine(std::string sceneName, bool transition);
};
