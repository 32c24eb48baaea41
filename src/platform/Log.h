#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace pantrova {

enum class LogLevel { Debug, Info, Warning, Error };

// Process-wide log. Lines go to stderr (when enabled) and to every sink; the game's
// debug log panel is one sink, tests are another.
class Log {
public:
    using Sink = std::function<void(LogLevel, const std::string&)>;

    static void Debug(std::string_view message);
    // A fact worth one line on the console, not a fault (no sound card, say).
    static void Info(std::string_view message);
    static void Warning(std::string_view message);
    static void Error(std::string_view message);
    static void Write(LogLevel level, std::string_view message);

    // Returns a token for RemoveSink.
    static int AddSink(Sink sink);
    static void RemoveSink(int token);

    static void SetEcho(bool toStderr);
    static void SetMinEchoLevel(LogLevel level);

    // The last lines written, kept in memory for tests and the debug panel.
    static const std::vector<std::string>& Recent();
    static void ClearRecent();
    static bool Contains(std::string_view fragment);
};

}  // namespace pantrova
