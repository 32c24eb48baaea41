// Every content path written in the game's code is shipped: a file left out of content/ or a
// misspelt path fails here instead of opening an empty dialog or a silent sound.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "platform/Resources.h"

namespace pantrova {
namespace {

namespace fs = std::filesystem;

const fs::path kSourceRoot = fs::path(PANTROVA_SOURCE_CONTENT).parent_path();

// Paths the code opens only when they are there (none today); each one says why.
const std::set<std::string> kOptional = {};

// Folders the setup installs rather than the checkout holding them (the emoji art, the font).
const std::vector<std::string> kInstalled = {"Art/Emoji/", "Fonts/"};

struct Literal {
    int line;
    std::string text;
    bool joined = false;  // followed by '+': the start of a path made at run time
};

// The string literals of a C++ source, leaving out comments and character literals.
std::vector<Literal> StringLiterals(const std::string& s) {
    std::vector<Literal> out;
    int line = 1;
    size_t i = 0;
    auto skipTo = [&](const std::string& end) {
        size_t found = s.find(end, i);
        size_t stop = found == std::string::npos ? s.size() : found + end.size();
        for (; i < stop; ++i)
            if (s[i] == '\n') ++line;
    };
    while (i < s.size()) {
        char c = s[i];
        bool afterWord = i > 0 && (std::isalnum(static_cast<unsigned char>(s[i - 1])) || s[i - 1] == '_');
        if (c == '\n') {
            ++line;
            ++i;
        } else if (s.compare(i, 2, "//") == 0) {
            skipTo("\n");
        } else if (s.compare(i, 2, "/*") == 0) {
            skipTo("*/");
        } else if (c == '"' && i > 0 && s[i - 1] == 'R') {
            size_t open = s.find('(', i);
            std::string end = ")" + s.substr(i + 1, open - i - 1) + "\"";
            int at = line;
            size_t start = open + 1;
            i = start;
            skipTo(end);
            out.push_back({at, s.substr(start, i - start - end.size())});
        } else if (c == '"' || (c == '\'' && !afterWord)) {  // 1'000 is a number, not a character
            std::string text;
            for (++i; i < s.size() && s[i] != c && s[i] != '\n'; ++i) {
                if (s[i] == '\\' && i + 1 < s.size()) ++i;
                text += s[i];
            }
            ++i;
            if (c != '"') continue;
            size_t next = s.find_first_not_of(" \t\r\n", i);
            out.push_back({line, text, next != std::string::npos && s[next] == '+'});
        } else {
            ++i;
        }
    }
    return out;
}

TEST(ContentPathsTest, TheLiteralsOfASourceSkipCommentsAndCharacters) {
    const std::string source =
        "// \"GUI/InAComment\"\n"
        "auto a = \"GUI/One\"; char q = '\"'; int n = 1'000;\n"
        "/* \"GUI/Block\"\n */ auto b = \"GUI/\\\"Two\"; auto c = R\"x(GUI/Raw)x\";\n"
        "auto d = \"Sounds/snd_Combo\" + std::to_string(n);\n";
    std::vector<std::string> seen;
    for (auto& l : StringLiterals(source))
        seen.push_back(std::to_string(l.line) + (l.joined ? " + " : " ") + l.text);
    EXPECT_EQ(seen,
              (std::vector<std::string>{"2 GUI/One", "4 GUI/\"Two", "4 GUI/Raw", "5 + Sounds/snd_Combo"}));
}

TEST(ContentPathsTest, EveryPathTheCodeNamesIsShipped) {
    const fs::path root = Resources::DefaultRoot();
    Resources resources(root);
    // A literal names content when it starts with one of the content root's folders.
    std::vector<std::string> tops;
    for (auto& entry : fs::directory_iterator(root))
        if (entry.is_directory()) tops.push_back(entry.path().filename().string() + "/");
    ASSERT_FALSE(tops.empty()) << root;

    int checked = 0;
    std::set<std::string> notInstalled;
    for (const char* folder : {"src", "app", "tools"}) {
        for (auto& entry : fs::recursive_directory_iterator(kSourceRoot / folder)) {
            auto ext = entry.path().extension();
            if (ext != ".cpp" && ext != ".h") continue;
            std::ifstream in(entry.path(), std::ios::binary);
            std::stringstream text;
            text << in.rdbuf();
            const std::string where = fs::relative(entry.path(), kSourceRoot).generic_string();
            for (auto& [line, path, joined] : StringLiterals(text.str())) {
                bool named = false;
                for (auto& top : tops) named = named || path.rfind(top, 0) == 0;
                if (!named || kOptional.count(path)) continue;
                bool skipped = false;
                for (auto& installed : kInstalled)
                    if (path.rfind(installed, 0) == 0 && !fs::is_directory(root / installed)) {
                        notInstalled.insert(installed);
                        skipped = true;
                    }
                if (skipped) continue;
                // A path made at run time ("Games/Configs/Maps/" + id, "Sounds/Games/{0}"): some
                // shipped file starts with its fixed part.
                std::string fixed =
                    path.substr(0, std::min({path.find('{'), path.find('<'), path.find("...")}));
                bool shipped;
                if (joined || fixed.size() != path.size()) {
                    std::string stem = fixed.substr(fixed.rfind('/') + 1);
                    std::error_code ec;
                    shipped = false;
                    for (auto& file :
                         fs::directory_iterator(root / fixed.substr(0, fixed.rfind('/') + 1), ec))
                        shipped = shipped || file.path().filename().string().rfind(stem, 0) == 0;
                } else {
                    shipped =
                        fs::is_directory(root / path) ||
                        resources.Resolve(path, {".json", ".txt", ".svg", ".png", ".wav", ".ogg", ".ttf"});
                }
                EXPECT_TRUE(shipped) << where << ":" << line << ": \"" << path << "\" is not shipped in "
                                     << root;
                ++checked;
            }
        }
    }
    EXPECT_GT(checked, 50) << "the scan found hardly any content path; has the content root moved?";
    for (auto& folder : notInstalled) std::cout << "not installed, not checked: " << folder << "\n";
}

}  // namespace
}  // namespace pantrova
