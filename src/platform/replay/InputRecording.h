#pragma once
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "platform/Engine.h"

namespace pantrova {

// A played session as JSON lines: a start line (seed, clock, the save it began from), one
// line per input event with the rules step it reached the game on, and an end line with the
// last step. The same start and the same events played step by step give the same game.
struct InputRecording {
    static constexpr int kVersion = 1;

    struct Event {
        uint64_t step = 0;
        InputEvent input;
    };

    uint32_t seed = 1;
    int64_t clockUnix = 0;            // the UTC clock at step 0
    int32_t localOffset = 0;          // local time minus UTC, in seconds, for the whole run
    std::optional<std::string> save;  // the stored record it began from; none: a new player
    std::string deviceId;             // the device id a new player takes
    std::string language;             // the device's language a new player starts in
    std::vector<Event> events;        // in step order
    uint64_t endStep = 0;             // the last step played; 0 when the recording was cut

    // Every line is checked before anything is kept; `error` names the line and what is wrong.
    static std::optional<InputRecording> Parse(const std::string& text, std::string& error);
    static std::optional<InputRecording> ReadFile(const std::filesystem::path& file, std::string& error);

    // The last step the recording reaches: the end line's, else its last event's.
    uint64_t LastStep() const;

    static std::string StartLine(const InputRecording& header);
    static std::string EventLine(const InputEvent& event, uint64_t step);
    static std::string EndLine(uint64_t step);
};

// Writes the input of a running engine to a file as it happens, one flushed line an event,
// so a session cut short still leaves every event up to the cut.
class InputRecorder {
public:
    ~InputRecorder();
    bool Open(const std::filesystem::path& file, const InputRecording& header, std::string& error);
    // Records every input of the engine (it takes the engine's input observer).
    void Attach(Engine& engine);
    // Writes one event; for a caller that shares the observer with others.
    void Record(const InputEvent& event, uint64_t step);
    // Writes the end line and detaches.
    void Finish(uint64_t lastStep);
    void Finish();

private:
    void Write(const std::string& line);
    std::ofstream out_;
    Engine* engine_ = nullptr;
};

// Hands a recording's events to an engine at their steps.
class InputReplayer {
public:
    explicit InputReplayer(const InputRecording& recording) : recording_(recording) {}
    void Attach(Engine& engine);
    void Detach();
    bool Done() const { return next_ >= recording_.events.size(); }

private:
    const InputRecording& recording_;
    size_t next_ = 0;
    Engine* engine_ = nullptr;
};

}  // namespace pantrova
