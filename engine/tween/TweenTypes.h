#pragma once

#include <cstdint>

#include "engine/base/Color.h"

namespace Engine {

// A weak handle to one tween or sequence. Slots are pooled; the generation tells a reused slot
// from the tween a handle was made for, so a stale handle reads as dead and controls nothing.
struct TweenId {
    uint32_t index = 0;
    uint32_t generation = 0;  // 0: empty handle
    explicit operator bool() const { return generation != 0; }
    bool operator==(const TweenId&) const = default;
};

// How the cycles after the first run.
// Restart: every cycle runs start to end.
// Yoyo: odd cycles replay the forward run backwards in time, so the curve is mirrored
//   (an OutBack forward run overshoots near the start value on the way back).
// Incremental: every cycle starts where the last ended and moves by the same change again.
// Rewind: odd cycles run from the end value back to the start value as a fresh tween with the
//   same curve (an OutBack forward run overshoots past the start value on the way back).
// Sequences treat Incremental as Restart.
enum class LoopMode : uint8_t { Restart, Yoyo, Incremental, Rewind };

enum class Space : uint8_t { World, Local };

// ShortWay turns to the target orientation by the shortest arc; Euler interpolates each Euler
// angle as a number, so 350 to 10 turns back through 180.
enum class RotateMode : uint8_t { ShortWay, Euler };

// The local transform property a punch or shake moves.
enum class TransformChannel : uint8_t { Position, Rotation, Scale };

// Oscillation of a punch or shake. The tween's ease shapes each swing (punch) or each move
// between shake points (shake); the run as a whole is linear in time.
struct Oscillation {
    float frequency = 10;  // swings (punch) or shake points (shake) per second
    bool falloff = true;   // the amplitude fades to nothing by the end
    float asymmetry = 0;   // 0..1: how much smaller the swings against the strength's direction are
};

// Which way a path walker faces. Face2D turns about z so the local +y axis points along the
// path (top-down sprites); Face3D turns the local +z axis along the path, +y kept up.
enum class PathFacing : uint8_t { None, Face2D, Face3D };

struct PathOptions {
    Space space = Space::World;
    int subdivisions = 10;  // samples per segment for the constant-speed table
    PathFacing facing = PathFacing::None;
    float lookAhead = 0.01f;  // fraction of the path ahead that the walker looks at
};

// The start and end colours of a line, tweened together.
struct ColorPair {
    Color start;
    Color end;
    ColorPair operator+(const ColorPair& o) const { return {start + o.start, end + o.end}; }
    ColorPair operator-(const ColorPair& o) const { return {start - o.start, end - o.end}; }
    ColorPair operator*(float s) const { return {start * s, end * s}; }
    bool operator==(const ColorPair&) const = default;
};

}  // namespace Engine
