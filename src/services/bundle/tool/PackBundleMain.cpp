// Packs the kitchen layouts of a folder into the content bundle at build time:
//   pantrova-pack-bundle <output archive> <folder of <map number>.json files>
// Each file becomes the entry named by its map number. A file that is not valid JSON or not
// named by a number fails the build rather than shipping a kitchen that cannot load.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>

#include "platform/Json.h"
#include "services/bundle/BundleArchive.h"

namespace fs = std::filesystem;
using namespace pantrova;

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: pantrova-pack-bundle <output> <folder>\n";
        return 2;
    }
    fs::path out = argv[1], folder = argv[2];
    std::vector<fs::path> files;
    std::error_code ec;
    for (auto& entry : fs::directory_iterator(folder, ec))
        if (entry.is_regular_file() && entry.path().extension() == ".json") files.push_back(entry.path());
    if (ec) {
        std::cerr << folder.string() << ": " << ec.message() << "\n";
        return 1;
    }
    std::sort(files.begin(), files.end());
    std::vector<BundleArchive::Entry> entries;
    int failures = 0;
    for (auto& file : files) {
        std::string name = file.stem().string();
        if (name.empty() ||
            !std::all_of(name.begin(), name.end(), [](char c) { return c >= '0' && c <= '9'; })) {
            std::cerr << file.string() << ": the name must be the map number\n";
            ++failures;
            continue;
        }
        std::ifstream in(file, std::ios::binary);
        std::ostringstream ss;
        ss << in.rdbuf();
        Json parsed;
        JsonErrors errors(file.string());
        if (!ParseJson(ss.str(), parsed, errors)) {
            std::cerr << errors.Joined() << "\n";
            ++failures;
            continue;
        }
        entries.push_back({name, ss.str()});
    }
    if (failures) return 1;
    std::string error;
    std::string bytes = BundleArchive::Write(entries, error);
    if (!error.empty()) {
        std::cerr << error << "\n";
        return 1;
    }
    fs::create_directories(out.parent_path(), ec);
    std::ofstream o(out, std::ios::binary | std::ios::trunc);
    o.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (!o) {
        std::cerr << out.string() << ": cannot write\n";
        return 1;
    }
    return 0;
}
