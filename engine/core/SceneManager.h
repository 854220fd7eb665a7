#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

class Scene;

enum class LoadSceneMode { Single, Additive };

// Progress of an asynchronous scene load or unload. Progress stops at 0.9 while activation is
// held; isDone turns true in the frame the scene is ready (or gone).
class AsyncOperation {
public:
    float progress = 0;
    bool isDone = false;
    bool allowSceneActivation = true;
    // Called once, when done.
    void OnCompleted(std::function<void(AsyncOperation&)> callback);

private:
    friend class SceneManager;
    std::vector<std::function<void(AsyncOperation&)>> completed_;
    void Complete();
};

// Scenes by build index. Each scene is a builder registered under an index and a name; loads and
// unloads are asynchronous and progress at the frame loop's scene step.
class SceneManager {
public:
    using Builder = std::function<void()>;
    static void RegisterScene(int buildIndex, std::string name, Builder builder);
    static int SceneCountInBuildSettings();
    static std::string SceneNameOf(int buildIndex);

    static std::shared_ptr<AsyncOperation> LoadSceneAsync(int buildIndex,
                                                          LoadSceneMode mode = LoadSceneMode::Single);
    static std::shared_ptr<AsyncOperation> LoadSceneAsync(std::string_view name,
                                                          LoadSceneMode mode = LoadSceneMode::Single);
    // Completes at the next scene step, like the engine's synchronous load.
    static void LoadScene(int buildIndex, LoadSceneMode mode = LoadSceneMode::Single);
    static void LoadScene(std::string_view name, LoadSceneMode mode = LoadSceneMode::Single);
    static std::shared_ptr<AsyncOperation> UnloadSceneAsync(int buildIndex);
    static std::shared_ptr<AsyncOperation> UnloadSceneAsync(Scene* scene);

    static Scene* GetActiveScene();
    static bool SetActiveScene(Scene* scene);
    static Scene* GetSceneByBuildIndex(int buildIndex);
    static Scene* GetSceneByName(std::string_view name);
    static int sceneCount();
    static Scene* GetSceneAt(int index);

    // Raised after a scene's objects have been created and woken.
    static int AddSceneLoaded(std::function<void(Scene*, LoadSceneMode)> listener);
    static void RemoveSceneLoaded(int token);
    static int AddSceneUnloaded(std::function<void(std::string_view name, int buildIndex)> listener);
    static void RemoveSceneUnloaded(int token);

    // Test setting: how many frames a load or unload takes (default 1).
    static void SetLoadLatencyFrames(int frames);

    // The frame loop's scene step. `singleLoaded` runs when a single-mode load has built its scene,
    // before the scene-loaded listeners (time restarts its time since level load there).
    static void ProgressOperations(void (*singleLoaded)() = nullptr);
    static void ResetState();
    static bool HasPendingOperations();
};

}  // namespace Engine
