#pragma once

#include "app/CommandLine.h"

namespace Ostrel::App {

// Starts the game for a parsed command line and returns the process exit code.
int Run(const CommandLine& options);

// The set-up and the end that Run wraps around its frames, for tests that drive the frames
// themselves: data folder, service stand-ins and their clock, the seed, the recording, the ad
// overlay and the first scene.
bool Start(const CommandLine& options, bool window);
void Stop();

}  // namespace Ostrel::App
