#pragma once

// How a step of the lobby's level path shows its level.
enum class EMilestoneState { Passed = 0, Current = 1, Comming = 2 };
