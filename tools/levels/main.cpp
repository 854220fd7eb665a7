/*
 * Passes the arguments, without the program name, to RunLevelTool and returns its result.
 */
#include <iostream>
#include <string>
#include <vector>

#include "tools/levels/LevelTool.h"

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    return Ostrel::Tools::RunLevelTool(args, std::cout, std::cerr);
}
