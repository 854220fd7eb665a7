#pragma once

namespace Vantix::Systems {

// How a rotation tween reaches its target: FastWay turns to the target orientation, RightWay
// turns each Euler angle as a number from the current angles, AddAxis turns by the given angles.
enum class RotateMode : int { FastWay = 0, RightWay = 1, AddAxis = 2 };

}  // namespace Vantix::Systems
