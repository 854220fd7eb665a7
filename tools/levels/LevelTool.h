#pragma once

#include <iosfwd>
#include <string>
#include <vector>

namespace Ostrel::Tools {

// The ostrel-levels command line; returns the process exit code (0 done, 1 the input failed a
// check, 2 bad usage).
int RunLevelTool(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);
std::string LevelToolHelp();

}  // namespace Ostrel::Tools
