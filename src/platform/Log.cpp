/*
 * Keeps a bounded list of recent lines, echoes to stderr and passes each line to the registered
 * sinks, all from one state object with one mutex. The four level methods end in Write, which
 * records and echoes under the lock and calls the sinks after letting it go.
 */
#include "platform/Log.h"

#include <cstdio>
#include <deque>
#include <mutex>

namespace pantrova {
namespace {

struct LogState {
    std::mutex mutex;
    std::vector<std::pair<int, Log::Sink>> sinks;
    std::vector<std::string> recent;
    int nextToken = 1;
    bool echo = true;
    LogLevel minEcho = LogLevel::Info;
};

// Built on first use, so logging from another file's static initialiser finds it ready.
LogState& State() {
    static LogState state;
    return state;
}

constexpr size_t kRecentLimit = 2000;

const char* LevelName(LogLevel level) {
    switch (level) {
        case LogLevel::Debug:
            return "debug";
        case LogLevel::Info:
            return "info";
        case LogLevel::Warning:
            return "warning";
        case LogLevel::Error:
            return "error";
    }
    return "?";
}

}  // namespace

void Log::Debug(std::string_view message) {
    Write(LogLevel::Debug, message);
}
void Log::Info(std::string_view message) {
    Write(LogLevel::Info, message);
}
void Log::Warning(std::string_view message) {
    Write(LogLevel::Warning, message);
}
void Log::Error(std::string_view message) {
    Write(LogLevel::Error, message);
}

void Log::Write(LogLevel level, std::string_view message) {
    std::vector<Sink> sinks;
    std::string line(message);
    {
        auto& s = State();
        std::lock_guard lock(s.mutex);
        // At 2000 lines the oldest 1000 go in one erase, leaving 1001 after the push, so the cost
        // of shifting the vector falls once per 1000 lines rather than on each write.
        if (s.recent.size() >= kRecentLimit)
            s.recent.erase(s.recent.begin(), s.recent.begin() + kRecentLimit / 2);
        s.recent.push_back(line);
        // The level filter is for stderr alone; the recent list and the sinks get debug lines too.
        if (s.echo && level >= s.minEcho) std::fprintf(stderr, "[%s] %s\n", LevelName(level), line.c_str());
        // Copied because the sinks run unlocked: one that logs or removes itself would otherwise
        // lock a mutex its own thread holds.
        for (auto& [token, sink] : s.sinks) sinks.push_back(sink);
    }
    for (auto& sink : sinks) sink(level, line);
}

int Log::AddSink(Sink sink) {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    int token = s.nextToken++;
    s.sinks.emplace_back(token, std::move(sink));
    return token;
}

void Log::RemoveSink(int token) {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    std::erase_if(s.sinks, [token](auto& p) { return p.first == token; });
}

void Log::SetEcho(bool toStderr) {
    std::lock_guard lock(State().mutex);
    State().echo = toStderr;
}

void Log::SetMinEchoLevel(LogLevel level) {
    std::lock_guard lock(State().mutex);
    State().minEcho = level;
}

const std::vector<std::string>& Log::Recent() {
    return State().recent;
}

void Log::ClearRecent() {
    std::lock_guard lock(State().mutex);
    State().recent.clear();
}

bool Log::Contains(std::string_view fragment) {
    std::lock_guard lock(State().mutex);
    for (auto& line : State().recent)
        if (line.find(fragment) != std::string::npos) return true;
    return false;
}

}  // namespace pantrova
