#pragma once

#include <string>
#include <string_view>

#include "engine/base/Log.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Resources.h"
#include "framework/pool/ThePool.h"
#include "framework/singletons/TypeName.h"

namespace Engine {
class Camera;
class Canvas;
}  // namespace Engine

namespace Vantix::Tweening {
class UIPanelAnimation;
}

namespace Vantix::Features {

// A type's name without its namespace ("Ostrel.Box.GameplayBox" gives "GameplayBox"): the key of
// a box type in the screen registry and the last part of its template's path.
template <typename T>
std::string ShortTypeName() {
    std::string full = FullTypeName<T>();
    auto dot = full.find_last_of('.');
    return dot == std::string::npos ? full : full.substr(dot + 1);
}

inline constexpr std::string_view BoxFolder = "Feature Boxs/";

template <typename T>
std::string BoxTemplatePath() {
    return std::string(BoxFolder) + ShortTypeName<T>();
}

template <typename T = void>
class FeatureBox;

// The base of every screen (FeatureBox<> here; a concrete box derives from FeatureBox<T>, as
// Task<> and Task<T> pair). A box is the root of a template spawned through the pool: open while
// its object is active, closed while it is inactive and queued for reuse. The fields are set by
// the template's builder, before the box wakes.
template <>
class FeatureBox<void> : public Engine::Behaviour {
public:
    Engine::Ref<Engine::Canvas> canvas;
    int orderInLayer = 0;
    bool screenSpaceCamera = false;
    float planeDistance = 100.0f;
    bool hasAnimation = false;
    Engine::Ref<Vantix::Tweening::UIPanelAnimation> UIAnimation;

    // Once, when the box is made. The base puts the canvas in front of the scene's main camera
    // (screenSpaceCamera) or over the screen, at orderInLayer; boxes extend it to wire their
    // buttons and messages.
    virtual void OnAwake();
    // Every time the box is enabled: made active, spawned again or reopened in place.
    virtual void OnOpen() {}
    // Every time the box is disabled.
    virtual void OnClose() {}
    // Back to the pool, which deactivates the object and so runs OnClose.
    virtual void Close();

    // Plays the panel's close animation when the box has one; its start and end events carry on
    // the box's flow. Without one the box stays as it is.
    void CloseAnimation();
    // Only a camera canvas takes the camera; an overlay ignores it.
    void SetCamera(Engine::Ref<Engine::Camera> camera);
    void ChangeSortOrder(int order);

    void Awake() final { OnAwake(); }
    void OnEnable() final { OnOpen(); }
    void OnDisable() final { OnClose(); }

protected:
    FeatureBox() = default;
};

// A box of concrete type T, loaded from "Feature Boxs/<short name of T>".
template <typename T>
class FeatureBox : public FeatureBox<> {
public:
    static T* Create() { return Create(BoxTemplatePath<T>()); }

    // Spawns the template at the path through the pool (a closed one of the same template is
    // reused) at the origin, with no parent, and returns its T. Null, with one log line, when the
    // template is missing or its root carries no T; nothing is activated then.
    static T* Create(std::string_view path) {
        const Engine::Template* prefab = Engine::Resources::LoadTemplate(path);
        if (!prefab) return nullptr;
        Engine::GameObject* go = Systems::ThePool::Spawn(prefab);
        if (!go) return nullptr;
        T* box = go->GetComponent<T>();
        if (!box) {
            Engine::Debug::LogError(Engine::Format("FeatureBox: the template '{0}' has no {1} at its root",
                                                   path, ShortTypeName<T>()));
            Systems::ThePool::Despawn(go);
            return nullptr;
        }
        if (!go->activeSelf()) go->SetActive(true);
        return box;
    }

protected:
    FeatureBox() = default;
};

// Registers the template of box type T under its path ("Feature Boxs/<short name>"). The builder
// makes the root object, adds the T component and sets its fields.
template <typename T>
const Engine::Template* RegisterBoxTemplate(Engine::Template::Builder builder) {
    return Engine::Resources::RegisterTemplate(BoxTemplatePath<T>(), std::move(builder));
}

}  // namespace Vantix::Features
