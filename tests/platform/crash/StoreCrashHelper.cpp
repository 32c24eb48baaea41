// The writer the store's crash test kills, and a long-run driver of the same harness.
//   store_crash_helper write <sqlite|naive> <file> <start>
//   store_crash_helper run <sqlite|naive> <folder> <rounds> [seed]
#include <unistd.h>

#include <climits>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <string>

#include "platform/Log.h"
#include "platform/crash/CrashHarness.h"

using namespace pantrova;

// Offers two modes from one binary. In write mode it becomes the process that gets killed, looping
// in RunWriter until a failure ends it with that code. In run mode it plays the parent:
// RunCrashRounds starts this same binary again in write mode for each round, then the totals are
// printed. Bad arguments give the usage text and 2; a run exits with 0 only when no round failed.
int main(int argc, char** argv) {
    std::string mode = argc > 1 ? argv[1] : "";
    if (mode == "write" && argc == 5) {
        // The parent parses stdout with std::stoull, so nothing but acknowledgement lines may
        // appear there.
        Log::SetEcho(false);
        return crash::RunWriter(argv[2], argv[3], std::strtoull(argv[4], nullptr, 10));
    }
    if (mode == "run" && (argc == 5 || argc == 6)) {
        std::string kind = argv[2];
        std::filesystem::path folder = argv[3];
        int rounds = std::atoi(argv[4]);
        uint32_t seed =
            argc == 6 ? static_cast<uint32_t>(std::strtoul(argv[5], nullptr, 10)) : std::random_device{}();
        std::filesystem::create_directories(folder);
        std::string file = (folder / (kind == "naive" ? "save.txt" : "save.db")).string();
        char self[PATH_MAX] = {};
        // readlink adds no terminator; the zeroed buffer and the spared last byte supply it.
        if (::readlink("/proc/self/exe", self, sizeof self - 1) <= 0) return 2;
        crash::CrashReport r = crash::RunCrashRounds(self, kind, file, rounds, seed, false);
        std::printf("%s: %d rounds (seed %u), %d killed after a flush, last acknowledged %llu, %d failures\n",
                    kind.c_str(), r.rounds, seed, r.roundsWithAck, static_cast<unsigned long long>(r.lastAck),
                    r.failures);
        if (!r.firstFailure.empty()) std::printf("first failure: %s\n", r.firstFailure.c_str());
        return r.failures == 0 ? 0 : 1;
    }
    std::fprintf(stderr,
                 "usage: %s write <sqlite|naive> <file> <start>\n"
                 "       %s run <sqlite|naive> <folder> <rounds> [seed]\n",
                 argv[0], argv[0]);
    return 2;
}
