#include <cstdio>
#include <cstring>

#include "check/CheckCommand.h"
#include "sim/SimCommands.h"

// Headless tools: content checks and level simulation.
int main(int argc, char** argv) {
    if (argc < 2 || std::strcmp(argv[1], "--help") == 0) {
        std::printf(
            "usage: pantrova-sim COMMAND [ARGS]\n  check [CONTENT_DIR]  validate content\n"
            "  play LEVEL_ID [--seed S] [--screenshot-at SECONDS FILE]  play a level with the bot\n"
            "  levels MAP [--seed S] [--json] [--upgrades LEVEL]  play every level of a restaurant\n");
        return argc < 2 ? 1 : 0;
    }
    if (std::strcmp(argv[1], "check") == 0) return pantrova::RunCheckCommand(argc - 1, argv + 1);
    if (std::strcmp(argv[1], "play") == 0) return pantrova::RunPlayCommand(argc - 1, argv + 1);
    if (std::strcmp(argv[1], "levels") == 0) return pantrova::RunLevelsCommand(argc - 1, argv + 1);
    std::fprintf(stderr, "pantrova-sim: unknown command '%s'\n", argv[1]);
    return 1;
}
