#pragma once

// The lucky wheel's motion states. START is never entered.
enum class RollState { START = 0, SPEED_UP = 1, ROLLING = 2, SLOW_DOWN = 3, STOP = 4 };
