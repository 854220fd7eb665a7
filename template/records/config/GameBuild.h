#pragma once

// The kinds of build the template knows.
enum class GameBuild { LOCAL = 0, DEV = 1, QC = 2, ALPHA = 3, BETA = 4, PUBLISH = 5 };
