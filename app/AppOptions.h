#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace pantrova {

struct AppOptions {
    std::string scene;       // empty: the default scene
    int frames = 0;          // 0: until the window closes
    std::string screenshot;  // PNG of the last frame
    uint32_t seed = 1;
    bool seedGiven = false;
    bool help = false;
    std::string tour;              // folder for the screenshot tour
    std::string language;          // the tour's language, and a first start's (de, en, es, fr, id, it, vi)
    bool autoplay = false;         // play the first level with the bot, headless, and print the result
    std::string record;            // write the session's input to this file
    std::string replay;            // play the input of this file instead of the player's
    std::string input;             // feed the events of this file to a normal session as the player's
    std::optional<int64_t> clock;  // the UTC clock's start (seconds since 1970); advances with the steps
    bool stateHash = false;        // print "state-hash <hex>" at the end
    int windowWidth = 0;           // --window: the window's size in pixels (0: fit the display)
    int windowHeight = 0;

    // Null with `error` set for an unknown option or a bad value.
    static std::optional<AppOptions> Parse(const std::vector<std::string>& args, std::string& error);
    static const char* Usage();
};

}  // namespace pantrova
