#include <cstdio>
#include <cstring>

// Headless tools: content checks and level simulation.
int main(int argc, char** argv) {
    if (argc < 2 || std::strcmp(argv[1], "--help") == 0) {
        std::printf("usage: pantrova-sim COMMAND [ARGS]\n");
        return argc < 2 ? 1 : 0;
    }
    std::fprintf(stderr, "pantrova-sim: unknown command '%s'\n", argv[1]);
    return 1;
}
