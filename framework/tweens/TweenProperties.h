/*
 * Gives animation code one compile-time interface to many engine properties, so a template can
 * read, place, tween and rewind a value knowing only the trait type. The traits are structs of
 * static functions without state of their own; the values live on the target passed in. A typical
 * path is Save to keep the start, Set or To to change the value, and Restore to put the start
 * back. Shared shapes such as Same, RectOf, ColorOf and FieldOf supply the common parts, and
 * traits with special needs write theirs out. The free Save and Restore templates at the end
 * choose between a trait's own pair and its Get and Set.
 */
#pragma once

#include "engine/audio/AudioSource.h"
#include "engine/base/Color.h"
#include "engine/base/Rect.h"
#include "engine/base/Vector2.h"
#include "engine/base/Vector3.h"
#include "engine/base/Vector4.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/PerspectiveLens.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/TweenKinds.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UITweens.h"
#include "framework/tweens/RotateMode.h"

// One trait per animated property, shared by the effect, panel and group families: the target
// type, the authored value and its default, how the value is placed, how a tween to it is made,
// and what a rewind keeps (Stored, Save, Restore; the value itself unless a trait says otherwise).
namespace Vantix::Tweening::Props {

using Engine::TweenId;

// Base for traits whose rewind value has the same type as the authored one. It supplies only the
// aliases, so a trait built on it still needs Default, Get, Set and To from itself or from another
// layer.
template <typename TTarget, typename TValue>
struct Same {
    using Target = TTarget;
    using Value = TValue;
    using Stored = TValue;
};

struct WorldPosition : Same<Engine::Transform, Engine::Vector3> {
    static Value Default() { return {}; }
    static Value Get(Target* t) { return t->position(); }
    static void Set(Target* t, Value v) { t->SetPosition(v); }
    static TweenId To(Target* t, Value v, float d) { return Engine::TweenKinds::Position(t, v, d); }
};

struct LocalPosition : Same<Engine::Transform, Engine::Vector3> {
    static Value Default() { return {}; }
    static Value Get(Target* t) { return t->localPosition(); }
    static void Set(Target* t, Value v) { t->SetLocalPosition(v); }
    // The space argument has to match the one Get and Set use, or the tween would head for the
    // same numbers read in another space.
    static TweenId To(Target* t, Value v, float d) {
        return Engine::TweenKinds::Position(t, v, d, Engine::Space::Local);
    }
};

// Euler angles in degrees; the tween follows the rotate mode.
template <Engine::Space S>
struct Euler : Same<Engine::Transform, Engine::Vector3> {
    static Value Default() { return {}; }
    static Value Get(Target* t) {
        return S == Engine::Space::World ? t->eulerAngles() : t->localEulerAngles();
    }
    static void Set(Target* t, Value v) {
        if (S == Engine::Space::World)
            t->SetEulerAngles(v);
        else
            t->SetLocalEulerAngles(v);
    }
    // FastWay leaves the start to the tween and takes the short way round. The other modes read
    // the angles at this call and tween Euler values from that reading. With y at 350 and v.y at
    // 20, AddAxis ends at 370, while the remaining modes end at 20.
    static TweenId To(Target* t, Value v, float d, Systems::RotateMode mode = Systems::RotateMode::FastWay) {
        if (mode == Systems::RotateMode::FastWay)
            return Engine::TweenKinds::Rotation(t, v, d, S, Engine::RotateMode::ShortWay);
        Value from = Get(t);
        Value to = mode == Systems::RotateMode::AddAxis ? from + v : v;
        TweenId id = Engine::TweenKinds::Rotation(t, to, d, S, Engine::RotateMode::Euler);
        // The start is fixed to the same reading that AddAxis added to, so start and end differ by
        // exactly v in that mode.
        Engine::TweenRunner::SetFrom(id, from);
        return id;
    }
};
using WorldEuler = Euler<Engine::Space::World>;
using LocalEuler = Euler<Engine::Space::Local>;

// One number drives all three axes, but the target may start with unequal ones. Stored is
// therefore the full vector: a scale of (1, 2, 1) comes back as it was, which a single float could
// not do. There is no Get, so the free Save template depends on the Save here.
struct UniformScale {
    using Target = Engine::Transform;
    using Value = float;
    using Stored = Engine::Vector3;
    static Value Default() { return 0; }
    static void Set(Target* t, Value v) { t->SetLocalScale({v, v, v}); }
    static TweenId To(Target* t, Value v, float d) { return Engine::TweenKinds::LocalScale(t, {v, v, v}, d); }
    static Stored Save(Target* t) { return t->localScale(); }
    static void Restore(Target* t, Stored s) { t->SetLocalScale(s); }
};

// Builds a trait from a getter, a setter and a tween factory given as template arguments, so each
// RectTransform property needs just one alias. The three must agree on V and match these
// signatures exactly. Same is a dependent base here, so its Value and Target are not found
// unqualified and the types are spelled out.
template <typename V, V (Engine::RectTransform::*G)() const, void (Engine::RectTransform::*S)(V),
          TweenId (*K)(Engine::RectTransform*, V, float)>
struct RectOf : Same<Engine::RectTransform, V> {
    static V Default() { return {}; }
    static V Get(Engine::RectTransform* r) { return (r->*G)(); }
    static void Set(Engine::RectTransform* r, V v) { (r->*S)(v); }
    static TweenId To(Engine::RectTransform* r, V v, float d) { return K(r, v, d); }
};
using RT = Engine::RectTransform;
using Anchor2D = RectOf<Engine::Vector2, &RT::anchoredPosition, &RT::SetAnchoredPosition,
                        &Engine::UITweens::AnchoredPosition>;
using Anchor3D = RectOf<Engine::Vector3, &RT::anchoredPosition3D, &RT::SetAnchoredPosition3D,
                        &Engine::UITweens::AnchoredPosition3D>;
using AnchorMax = RectOf<Engine::Vector2, &RT::anchorMax, &RT::SetAnchorMax, &Engine::UITweens::AnchorMax>;
using AnchorMin = RectOf<Engine::Vector2, &RT::anchorMin, &RT::SetAnchorMin, &Engine::UITweens::AnchorMin>;
using OffsetMax = RectOf<Engine::Vector2, &RT::offsetMax, &RT::SetOffsetMax, &Engine::UITweens::OffsetMax>;
using OffsetMin = RectOf<Engine::Vector2, &RT::offsetMin, &RT::SetOffsetMin, &Engine::UITweens::OffsetMin>;
using Pivot = RectOf<Engine::Vector2, &RT::pivot, &RT::SetPivot, &Engine::UITweens::Pivot>;
using SizeDelta = RectOf<Engine::Vector2, &RT::sizeDelta, &RT::SetSizeDelta, &Engine::UITweens::SizeDelta>;

// The whole colour of a target with a `color` field.
template <typename TTarget, TweenId (*Kind)(TTarget*, Engine::Color, float)>
struct ColorOf : Same<TTarget, Engine::Color> {
    static Engine::Color Default() { return Engine::Color::White(); }
    static Engine::Color Get(TTarget* t) { return t->color; }
    // Writes all four channels, so alpha is replaced along with the rest.
    static void Set(TTarget* t, Engine::Color c) { t->color = c; }
    static TweenId To(TTarget* t, Engine::Color c, float d) { return Kind(t, c, d); }
};
// The alpha of that colour alone; a rewind brings back the whole colour.
template <typename TTarget, TweenId (*Kind)(TTarget*, float, float)>
struct AlphaOf {
    using Target = TTarget;
    using Value = float;
    using Stored = Engine::Color;
    static Value Default() { return 1; }
    // Touches alpha only, so a red, green or blue change made by other code in the meantime stays.
    static void Set(TTarget* t, float a) { t->color.a = a; }
    static TweenId To(TTarget* t, float a, float d) { return Kind(t, a, d); }
    static Stored Save(TTarget* t) { return t->color; }
    // Puts back all four channels, so colour changes made since Save are undone together with the
    // alpha.
    static void Restore(TTarget* t, Stored c) { t->color = c; }
};

// ColorOf takes a pointer to a function whose first parameter is exactly Image*, and template
// arguments of that kind are not converted between parameter types. This wrapper has the required
// signature and forwards the call; ImageAlphaTween does the same for AlphaOf.
inline TweenId ImageColorTween(Engine::Image* i, Engine::Color c, float d) {
    return Engine::UITweens::GraphicColor(i, c, d);
}
inline TweenId ImageAlphaTween(Engine::Image* i, float a, float d) {
    return Engine::UITweens::GraphicAlpha(i, a, d);
}
using ImageColor = ColorOf<Engine::Image, &ImageColorTween>;
using ImageAlpha = AlphaOf<Engine::Image, &ImageAlphaTween>;
using SpriteColor = ColorOf<Engine::SpriteRenderer, &Engine::TweenKinds::SpriteColor>;
using SpriteAlpha = AlphaOf<Engine::SpriteRenderer, &Engine::TweenKinds::SpriteAlpha>;

// The renderer's material made its own first, so the change does not reach other holders.
Engine::Material* OwnMaterial(Engine::Renderer* r);

// Get, Set and To go through OwnMaterial, so even reading the colour can give the renderer its own
// copy of a shared material. With no renderer or no material, Get answers white and Set does
// nothing.
struct MaterialColor : Same<Engine::Renderer, Engine::Color> {
    static Value Default() { return Engine::Color::White(); }
    static Value Get(Target* r);
    static void Set(Target* r, Value c);
    static TweenId To(Target* r, Value c, float d);
};
// Set and To change alpha alone, while a rewind goes through MaterialColor and so brings back the
// whole colour.
struct MaterialAlpha {
    using Target = Engine::Renderer;
    using Value = float;
    using Stored = Engine::Color;
    static Value Default() { return 1; }
    static void Set(Target* r, Value a);
    // The material is made the renderer's own before the tween is created, so that the animated
    // alpha does not show on other holders.
    static TweenId To(Target* r, Value a, float d);
    static Stored Save(Target* r) { return MaterialColor::Get(r); }
    static void Restore(Target* r, Stored c) { MaterialColor::Set(r, c); }
};

// Trait for a plain public data member, named by a member pointer that Get, Set and the tween
// share, so they cannot drift apart. It has no Default; a trait derived from it adds one that
// suits the property.
template <typename TTarget, typename TValue, TValue TTarget::*Field>
struct FieldOf : Same<TTarget, TValue> {
    static TValue Get(TTarget* t) { return t->*Field; }
    static void Set(TTarget* t, TValue v) { t->*Field = v; }
    static TweenId To(TTarget* t, TValue v, float d) { return Engine::TweenKinds::Field(t, Field, v, d); }
};

struct LightColor : FieldOf<Engine::Light, Engine::Color, &Engine::Light::color> {
    static Value Default() { return Engine::Color::White(); }
};
struct LightIntensity : FieldOf<Engine::Light, float, &Engine::Light::intensity> {
    static Value Default() { return 1; }
};
struct LightShadowStrength : FieldOf<Engine::Light, float, &Engine::Light::shadowStrength> {
    static Value Default() { return 1; }
};

// Volume sits behind accessors, so the tween is given the getter and setter instead of a member
// pointer as in FieldOf. AudioPitch works the same way.
struct AudioVolume : Same<Engine::AudioSource, float> {
    static Value Default() { return 1; }
    static Value Get(Target* s) { return s->volume(); }
    static void Set(Target* s, Value v) { s->SetVolume(v); }
    static TweenId To(Target* s, Value v, float d) {
        return Engine::TweenKinds::Property(s, &Engine::AudioSource::volume, &Engine::AudioSource::SetVolume,
                                            v, d);
    }
};
struct AudioPitch : Same<Engine::AudioSource, float> {
    static Value Default() { return 1; }
    static Value Get(Target* s) { return s->pitch(); }
    static void Set(Target* s, Value v) { s->SetPitch(v); }
    static TweenId To(Target* s, Value v, float d) {
        return Engine::TweenKinds::Property(s, &Engine::AudioSource::pitch, &Engine::AudioSource::SetPitch, v,
                                            d);
    }
};

struct CameraColor : FieldOf<Engine::Camera, Engine::Color, &Engine::Camera::backgroundColor> {
    static Value Default() { return Engine::Color::White(); }
};
struct CameraFar : FieldOf<Engine::Camera, float, &Engine::Camera::farClipPlane> {
    static Value Default() { return 100; }
};
struct CameraNear : FieldOf<Engine::Camera, float, &Engine::Camera::nearClipPlane> {
    static Value Default() { return 0.5f; }
};
struct CameraOrthoSize : FieldOf<Engine::Camera, float, &Engine::Camera::orthographicSize> {
    static Value Default() { return 5; }
};

// The field of view lives on the camera's stored-only lens, added on first use.
struct CameraFOV : Same<Engine::Camera, float> {
    static Engine::PerspectiveLens* Lens(Engine::Camera* c) {
        auto* lens = c->GetComponent<Engine::PerspectiveLens>();
        return lens ? lens : c->gameObject()->AddComponent<Engine::PerspectiveLens>();
    }
    static Value Default() { return 60; }
    // Reading also goes through Lens, so a Get, or a Save that falls back to it, can add the
    // component to the camera's object.
    static Value Get(Target* c) { return Lens(c)->fieldOfView; }
    static void Set(Target* c, Value v) { Lens(c)->fieldOfView = v; }
    static TweenId To(Target* c, Value v, float d) {
        // The tween is created on the lens component, not on the camera, because the field belongs
        // to the lens.
        return Engine::TweenKinds::Field(Lens(c), &Engine::PerspectiveLens::fieldOfView, v, d);
    }
};

// Packs a rect for tweening as a Vector4, with width in z and height in w. AsRect must undo
// exactly this order: {0.5, 0, 0.5, 1} has to come back with width 0.5 and height 1.
inline Engine::Vector4 AsVector(Engine::Rect r) {
    return {r.x, r.y, r.width, r.height};
}
inline Engine::Rect AsRect(Engine::Vector4 v) {
    return {v.x, v.y, v.z, v.w};
}

struct CameraRect : Same<Engine::Camera, Engine::Rect> {
    static Value Default() { return {0, 0, 1, 1}; }
    static Value Get(Target* c) { return c->rect; }
    static void Set(Target* c, Value r) { c->rect = r; }
    // The rect is tweened as a Vector4: the getter packs the current rect, and the setter unpacks
    // each value before writing it to the camera.
    static TweenId To(Target* c, Value r, float d) {
        return Engine::TweenKinds::Value<Engine::Vector4>(
            c, [c] { return AsVector(c->rect); }, [c](Engine::Vector4 v) { c->rect = AsRect(v); },
            AsVector(r), d);
    }
};

// Pixels of the screen; the camera keeps its viewport normalised, so a write divides by the
// screen size.
struct CameraPixelRect : Same<Engine::Camera, Engine::Rect> {
    static Value Default() { return {0, 0, 1, 1}; }
    static Value Get(Target* c) { return c->pixelRect(); }
    static void Set(Target* c, Value r) {
        float w = static_cast<float>(Engine::Screen::Width()),
              h = static_cast<float>(Engine::Screen::Height());
        // On a 1920 by 1080 screen, {960, 0, 960, 1080} becomes {0.5, 0, 0.5, 1}, the right half.
        // While either screen dimension is zero the write is skipped, which avoids dividing by
        // zero and keeps the previous viewport.
        if (w > 0 && h > 0) c->rect = {r.x / w, r.y / h, r.width / w, r.height / h};
    }
    // Each step goes through Set, so the screen size is read again on every write and a resize
    // during the tween is taken into account.
    static TweenId To(Target* c, Value r, float d) {
        return Engine::TweenKinds::Value<Engine::Vector4>(
            c, [c] { return AsVector(Get(c)); }, [c](Engine::Vector4 v) { Set(c, AsRect(v)); }, AsVector(r),
            d);
    }
};

// The start value a rewind keeps: the value itself unless the trait stores something else.
template <typename P>
typename P::Stored Save(typename P::Target* t) {
    // The check runs at compile time on the trait. Traits without a Get, such as UniformScale and
    // the alpha ones, must therefore declare Save, or the other branch would fail to compile.
    if constexpr (requires { P::Save(t); })
        return P::Save(t);
    else
        return P::Get(t);
}
// Mirror of Save. A trait should declare both or neither, so that what one stores is what the
// other puts back.
template <typename P>
void Restore(typename P::Target* t, const typename P::Stored& s) {
    if constexpr (requires { P::Restore(t, s); })
        P::Restore(t, s);
    else
        P::Set(t, s);
}

}  // namespace Vantix::Tweening::Props
