#pragma once

#include "app/CommandLine.h"

namespace Ostrel::App {

// Starts the game for a parsed command line and returns the process exit code.
int Run(const CommandLine& options);

}  // namespace Ostrel::App
