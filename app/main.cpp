/*
 * Turns the command line into an exit code: parse errors go to stderr with 2, even beside a
 * request for help, help and version print to stdout with 0, and otherwise Run decides.
 */
#include <cstdio>

#include "app/App.h"
#include "app/CommandLine.h"

int main(int argc, char** argv) {
    auto options = Ostrel::App::CommandLine::Parse(argc, argv);
    if (!options.errors.empty()) {
        for (const auto& e : options.errors) std::fprintf(stderr, "ostrel: %s\n", e.c_str());
        std::fprintf(stderr, "Try 'ostrel --help' for more information.\n");
        return 2;
    }
    if (options.help) {
        std::fputs(Ostrel::App::CommandLine::HelpText().c_str(), stdout);
        return 0;
    }
    if (options.version) {
        std::fputs(Ostrel::App::CommandLine::VersionText().c_str(), stdout);
        return 0;
    }
    return Ostrel::App::Run(options);
}
