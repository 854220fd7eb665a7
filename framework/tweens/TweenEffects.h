/*
 * Binds the effect templates to property traits and channels; the classes add no members, so their
 * behaviour comes from the template bases. PropertyEffect builds its tween through the trait and
 * uses it to save and restore the start value, while OscillationEffect does this for one transform
 * channel. SetupProperties has to run before RewindProperties, which otherwise writes back a
 * value-initialised start.
 */
#pragma once

#include "framework/tweens/EffectBaseClass.h"

// The effects a TweenVisualAdvanced host can run, one class per animated property, named by
// category prefix.
namespace Vantix::Tweening::Effect {

// With no target, PlayTween still raises the start callback but launches nothing, and thisTween
// stays as it was.
class Transform_Move final : public PropertyEffect<Props::WorldPosition> {};
class Transform_LocalMove final : public PropertyEffect<Props::LocalPosition> {};
// RotationEffect replaces PlayTween to pass its RotateMode on to the trait; saving and rewinding
// stay those of PropertyEffect.
class Transform_Rotate final : public RotationEffect<Props::WorldEuler> {};
class Transform_LocalRotate final : public RotationEffect<Props::LocalEuler> {};
class Transform_Scale final : public PropertyEffect<Props::UniformScale> {};

// The trait sets the types of `target` and EndValue and the default end value, so changing the
// trait changes what authored settings must hold.
class Rect_Anchor2D final : public PropertyEffect<Props::Anchor2D> {};
class Rect_Anchor3D final : public PropertyEffect<Props::Anchor3D> {};
class Rect_AnchorMax final : public PropertyEffect<Props::AnchorMax> {};
class Rect_AnchorMin final : public PropertyEffect<Props::AnchorMin> {};
class Rect_OffsetMax final : public PropertyEffect<Props::OffsetMax> {};
class Rect_OffsetMin final : public PropertyEffect<Props::OffsetMin> {};
class Rect_Pivot final : public PropertyEffect<Props::Pivot> {};
class Rect_SizeDelta final : public PropertyEffect<Props::SizeDelta> {};

class Image_Color final : public PropertyEffect<Props::ImageColor> {};
class Image_Fade final : public PropertyEffect<Props::ImageAlpha> {};
class Sprite_Color final : public PropertyEffect<Props::SpriteColor> {};
class Sprite_Fade final : public PropertyEffect<Props::SpriteAlpha> {};
class Material_Color final : public PropertyEffect<Props::MaterialColor> {};
class Material_Fade final : public PropertyEffect<Props::MaterialAlpha> {};

class Light_Color final : public PropertyEffect<Props::LightColor> {};
class Light_Intensity final : public PropertyEffect<Props::LightIntensity> {};
class Light_ShadowStrength final : public PropertyEffect<Props::LightShadowStrength> {};

class Audio_Volume final : public PropertyEffect<Props::AudioVolume> {};
class Audio_Pitch final : public PropertyEffect<Props::AudioPitch> {};

// The flag selects a punch when false and a shake when true. An Elasticity of 0.25 reaches the
// oscillation as 1 - 0.25 = 0.75, and the default of 1 as 0.
class Punch_Position final : public OscillationEffect<Engine::TransformChannel::Position, false> {};
class Punch_Rotation final : public OscillationEffect<Engine::TransformChannel::Rotation, false> {};
class Punch_Scale final : public OscillationEffect<Engine::TransformChannel::Scale, false> {};
class Shake_Position final : public OscillationEffect<Engine::TransformChannel::Position, true> {};
class Shake_Rotation final : public OscillationEffect<Engine::TransformChannel::Rotation, true> {};
class Shake_Scale final : public OscillationEffect<Engine::TransformChannel::Scale, true> {};

class Camera_Color final : public PropertyEffect<Props::CameraColor> {};
class Camera_Far final : public PropertyEffect<Props::CameraFar> {};
class Camera_Near final : public PropertyEffect<Props::CameraNear> {};
class Camera_FOV final : public PropertyEffect<Props::CameraFOV> {};
class Camera_OrthoSize final : public PropertyEffect<Props::CameraOrthoSize> {};
class Camera_PixelRect final : public PropertyEffect<Props::CameraPixelRect> {};
class Camera_Rect final : public PropertyEffect<Props::CameraRect> {};

}  // namespace Vantix::Tweening::Effect
