/*
 * Gives the popup tests a world with small popups whose pushes, pops and focus calls can be
 * counted. SetUp registers their templates and loads a scene; a test then shows them through Ui(),
 * lets frames pass and reads the counters from the instance that Shown returns. Three of the
 * popups differ in type alone, since the manager finds a popup by its type, and the fourth has no
 * canvas.
 */
#pragma once

#include <stdexcept>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UIFactory.h"
#include "framework/popups/BasePopup.h"
#include "framework/popups/UIManager.h"
#include "tests/support/WorldFixture.h"

namespace Testing {

// A popup that counts what the stack asks of it; its push and pop take `frames` frames.
class CountingPopup : public BasePopup {
public:
    int pushes = 0, pops = 0, focuses = 0;
    std::string lastArg;
    int frames = 1;
    bool throwOnPush = false;

    Engine::Routine PushRoutine(std::shared_ptr<const PopupInfo> info) override {
        ++pushes;
        // A push without info leaves lastArg as it was, while info without "arg" resets it to
        // empty text.
        if (info) lastArg = info->TryGet<std::string>("arg");
        return Wait(frames, throwOnPush);
    }
    Engine::Routine PopRoutine() override {
        ++pops;
        return Wait(frames, false);
    }
    void OnFocus() override {
        ++focuses;
        BasePopup::OnFocus();
    }

private:
    // Takes at least one frame, whatever the number: 3 waits once here and twice in the loop, and
    // 0 still waits once. A failure is thrown after the first wait, so it surfaces inside a
    // running routine and not in the call that starts it.
    static Engine::Routine Wait(int frames, bool fail) {
        co_await Engine::NextFrame{};
        if (fail) throw std::runtime_error("push went wrong");
        for (int i = 1; i < frames; ++i) co_await Engine::NextFrame{};
    }
};
class PopupA : public CountingPopup {};
class PopupB : public CountingPopup {};
class PopupC : public CountingPopup {};
// Drawn among its siblings, without a canvas of its own.
class PlainPopup : public CountingPopup {};

template <typename T>
Engine::GameObject* BuildCounting(Engine::Transform* parent) {
    Engine::Canvas* canvas = Engine::UI::NewCanvas(FullTypeName<T>(), 0, parent);
    canvas->gameObject()->AddComponent<T>();
    return canvas->gameObject();
}

inline Engine::GameObject* BuildPlain(Engine::Transform* parent) {
    Engine::GameObject* go = Engine::UI::NewElement("PlainPopup", parent);
    go->AddComponent<PlainPopup>();
    return go;
}

// A fresh world with the test popups registered at "Test/A", "Test/B", "Test/C" and "Test/Plain",
// and a scene to show them in.
class PopupFixture : public WorldFixture {
protected:
    void SetUp() override {
        // The base must run first, since the templates and scenes below belong in the fresh world.
        WorldFixture::SetUp();
        BasePopup::RegisterTemplate<PopupA>("Test/A", &BuildCounting<PopupA>);
        BasePopup::RegisterTemplate<PopupB>("Test/B", &BuildCounting<PopupB>);
        BasePopup::RegisterTemplate<PopupC>("Test/C", &BuildCounting<PopupC>);
        BasePopup::RegisterTemplate<PlainPopup>("Test/Plain", &BuildPlain);
        Engine::SceneManager::RegisterScene(7, "PopupScene", [] {});
        // A second empty scene for tests that leave the first one.
        Engine::SceneManager::RegisterScene(8, "OtherScene", [] {});
        Engine::SceneManager::LoadScene(7);
        Frames(1);
    }

    static UIManager& Ui() { return *UIManager::Instance(); }
    template <typename T>
    static T* Shown() {
        // Also returns a popup that was popped and switched off but is still cached, and null
        // before the first push creates one. Check activeSelf to know whether it is visible.
        return Ui().GetScreen<T>();
    }
    // The popup must have its own canvas, so this cannot be used for PlainPopup.
    static int SortingOrder(BasePopup* p) { return p->GetComponent<Engine::Canvas>()->sortingOrder; }
};

}  // namespace Testing
