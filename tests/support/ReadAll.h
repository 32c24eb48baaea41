#pragma once
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace pantrova::test {

// A whole file as text; empty when it cannot be read.
inline std::string ReadAll(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

}  // namespace pantrova::test
