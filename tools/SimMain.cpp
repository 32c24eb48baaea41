/*
 * Takes --verbose out of the arguments, sets the log echo from it, and hands the rest to the
 * command named by the first argument left. The command gets the array from its own name on, and
 * what it returns becomes the exit status. An unknown command is reported on stderr with status 1.
 */
#include <cstdio>
#include <cstring>
#include <vector>

#include "check/CheckCommand.h"
#include "platform/Log.h"
#include "sim/SimCommands.h"

// Headless tools: content checks and level simulation. The output is the result lines; the
// game's own log lines reach stderr only with --verbose, so scripts can compare runs byte for byte.
int main(int argc, char** argv) {
    std::vector<char*> args;
    bool verbose = false;
    for (int i = 0; i < argc; ++i) {
        // The flag counts anywhere after the program name, so "play 5 --verbose" reaches the
        // command as "play 5".
        if (i > 0 && std::strcmp(argv[i], "--verbose") == 0)
            verbose = true;
        else
            args.push_back(argv[i]);
    }
    pantrova::Log::SetEcho(verbose);
    argc = static_cast<int>(args.size());
    // Pushed after argc is taken, so the null is not counted and argv[argc] stays null, as main's
    // own array guarantees.
    args.push_back(nullptr);
    argv = args.data();
    if (argc < 2 || std::strcmp(argv[1], "--help") == 0) {
        std::printf(
            "usage: pantrova-sim COMMAND [ARGS] [--verbose]\n  check [CONTENT_DIR]  validate content\n"
            "  play LEVEL_ID [--seed S] [--save FILE] [--screenshot-at SECONDS FILE] [--trace]  play a level "
            "with the bot;\n"
            "    --trace writes every order and tap (station kind, food item held) to stderr;\n"
            "    --save starts from a save record, the text the game stores\n"
            "  levels MAP [--seed S] [--json] [--upgrades LEVEL]  play every level of a restaurant\n"
            "  career [--seed S] [--days N] [--sessions-per-day K] [--no-videos] [--casual] [--json]\n"
            "    a bot player lives through the game day by day from a new save\n"
            "  --verbose  also write the game's log lines to stderr\n");
        // A call without a command prints the same usage, but fails.
        return argc < 2 ? 1 : 0;
    }
    if (std::strcmp(argv[1], "check") == 0) return pantrova::RunCheckCommand(argc - 1, argv + 1);
    if (std::strcmp(argv[1], "play") == 0) return pantrova::RunPlayCommand(argc - 1, argv + 1);
    if (std::strcmp(argv[1], "levels") == 0) return pantrova::RunLevelsCommand(argc - 1, argv + 1);
    if (std::strcmp(argv[1], "career") == 0) return pantrova::RunCareerCommand(argc - 1, argv + 1);
    std::fprintf(stderr, "pantrova-sim: unknown command '%s'\n", argv[1]);
    return 1;
}
