/*
 * Runs the content validator over one folder and turns its list of errors into output and an exit
 * status. Error lines go to stdout and the summary to stderr, so the list can be piped alone.
 */
#include "check/CheckCommand.h"

#include <cstdio>
#include <cstring>
#include <exception>
#include <filesystem>
#include <string>
#include <vector>

#include "config/ContentValidator.h"
#include "platform/Resources.h"

namespace pantrova {

int RunCheckCommand(int argc, char** argv) {
    if (argc > 2 || (argc == 2 && (std::strcmp(argv[1], "--help") == 0 || std::strcmp(argv[1], "-h") == 0))) {
        std::fprintf(stderr, "usage: pantrova-sim check [CONTENT_DIR]\n");
        return argc > 2 ? 2 : 0;
    }
    std::filesystem::path root = argc == 2 ? std::filesystem::path(argv[1]) : Resources::DefaultRoot();
    std::vector<std::string> errors;
    try {
        errors = ValidateContent(root);
    } catch (const std::exception& e) {
        // The throw leaves errors unassigned, so this is its only line, and a stopped check still
        // ends with status 1.
        errors.push_back(root.string() + ": content: /: the check stopped: " + e.what());
    }
    for (auto& line : errors) std::printf("%s\n", line.c_str());
    std::fflush(stdout);
    if (!errors.empty()) {
        std::fprintf(stderr, "pantrova-sim check: %zu error%s in %s\n", errors.size(),
                     errors.size() == 1 ? "" : "s", root.string().c_str());
        return 1;
    }
    std::fprintf(stderr, "pantrova-sim check: content in %s is sound\n", root.string().c_str());
    return 0;
}

}  // namespace pantrova
