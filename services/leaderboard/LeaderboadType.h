#pragma once

// The two tabs of the leaderboard screen.
enum class LeaderboadType { WEEKLY = 0, GLOBAL = 1 };
