#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "platform/replay/InputRecording.h"

namespace pantrova {

class Engine;
class KeyValueStore;

// The running session's input, kept in the save database so that a level cut short by a kill
// can be rebuilt at the next start: the start line and every input with its rules step, and a
// mark saying up to which step it was kept, with the state hash there and whether a level was
// being played. Kept at least once a second and at each focus loss, always between two steps.
class SessionLog {
public:
    static constexpr const char* kLogKey = "SESSION_LOG";
    static constexpr const char* kMarkKey = "SESSION_MARK";
    static constexpr uint64_t kKeepEverySteps = 60;

    struct Mark {
        uint64_t step = 0;
        std::string hash;
        bool inLevel = false;
    };
    // The last session's log, when it ended in the middle of a level.
    struct Unfinished {
        InputRecording recording;  // events past the mark left out
        Mark mark;
    };

    // A new session: its start line replaces the last session's log.
    void Begin(KeyValueStore& store, const InputRecording& header);
    // Goes on with the log of a session whose level was rebuilt.
    void Continue(KeyValueStore& store, const InputRecording& recording);
    void Record(const InputEvent& event, uint64_t step);
    // After every rules step: keeps the log when a second has passed or the focus was lost.
    void AfterStep(Engine& engine);
    // Writes the log and its mark at this step and makes them durable.
    void Keep(Engine& engine);

    // None when there is no log, its session ended outside a level, or it cannot be read (logged).
    static std::optional<Unfinished> FindUnfinished(KeyValueStore& store);
    static void Drop(KeyValueStore& store);

private:
    KeyValueStore* store_ = nullptr;
    std::string text_;
    uint64_t keptStep_ = 0;
    bool changed_ = false;
    bool wasInBackground_ = false;
    bool keptInLevel_ = false;  // the last mark said a level was on (the next must say it ended)
};

}  // namespace pantrova
