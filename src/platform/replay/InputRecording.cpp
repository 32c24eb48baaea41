/*
 * Turns a played session into JSON lines and back, and ties both directions to a running engine.
 * When recording, Open writes the start line, Attach sends each observed input through Record,
 * EventLine and Write, and Finish adds the end line. When replaying, ReadFile hands the text to
 * Parse, which checks it line by line, and InputReplayer queues the resulting events as their
 * steps come up. The writing functions leave out certain default values, so what they omit must
 * stay optional in the parser.
 */
#include "platform/replay/InputRecording.h"

#include <cstdlib>
#include <nlohmann/json.hpp>
#include <sstream>

#include "platform/Clock.h"

namespace pantrova {
namespace {
using Json = nlohmann::ordered_json;
using Kind = InputEvent::Kind;

struct KindName {
    Kind kind;
    const char* name;
};
// Used in both directions: NameOf writes from this table and ParseEvent reads from it. A new kind
// needs a row here, a case in ParseEvent and, if it carries fields, one in EventLine. "start" and
// "end" are absent because Parse handles those lines itself.
constexpr KindName kKinds[] = {{Kind::Tap, "tap"},     {Kind::Down, "down"},       {Kind::Move, "move"},
                               {Kind::Up, "up"},       {Kind::TapPath, "tapPath"}, {Kind::Back, "back"},
                               {Kind::Focus, "focus"}, {Kind::Text, "text"},       {Kind::Key, "key"},
                               {Kind::Clock, "clock"}, {Kind::Frame, "frame"}};

const char* NameOf(Kind kind) {
    for (auto& k : kKinds)
        if (k.kind == kind) return k.name;
    return "tap";
}

bool IsPointer(Kind kind) {
    return kind == Kind::Tap || kind == Kind::Down || kind == Kind::Move || kind == Kind::Up;
}

// Reads one field of a line, naming it when it is missing or of the wrong kind.
template <class T>
bool Field(const Json& j, const char* key, T& out, std::string& error, bool optional = false) {
    auto it = j.find(key);
    if (it == j.end()) {
        // The target keeps the value the caller gave it, which serves as the default.
        if (optional) return true;
        error = "\"" + std::string(key) + "\" is missing";
        return false;
    }
    // The thrown texts finish the sentence built in the catch block, as in: "x" is not a number.
    // Errors thrown by the JSON library's own conversion end up there too.
    try {
        if constexpr (std::is_same_v<T, std::string>) {
            if (!it->is_string()) throw std::invalid_argument("not text");
        } else if constexpr (std::is_same_v<T, bool>) {
            if (!it->is_boolean()) throw std::invalid_argument("not true or false");
        } else if constexpr (std::is_floating_point_v<T>) {
            if (!it->is_number()) throw std::invalid_argument("not a number");
        } else {
            if (!it->is_number_integer() && !it->is_number_unsigned())
                throw std::invalid_argument("not a whole number");
            // Negative numbers are refused for every whole-number field read here. That is why
            // "seconds" and "utcOffset", which may be below zero, are read without this helper.
            if (it->is_number_integer() && it->template get<int64_t>() < 0)
                throw std::invalid_argument("negative");
        }
        out = it->template get<T>();
    } catch (const std::exception& e) {
        error = "\"" + std::string(key) + "\" is " + e.what();
        return false;
    }
    return true;
}

// Finds the kind by name, reads the step, then reads the fields that belong to that kind. On
// failure `error` holds only the reason; Parse puts the line number in front. Keys that the kind
// does not use are ignored.
bool ParseEvent(const Json& j, const std::string& type, InputRecording::Event& out, std::string& error) {
    bool known = false;
    for (auto& k : kKinds)
        if (type == k.name) {
            out.input.kind = k.kind;
            known = true;
        }
    if (!known) {
        error = "unknown event type \"" + type + "\"";
        return false;
    }
    if (!Field(j, "step", out.step, error)) return false;
    if (out.step == 0) {
        error = "\"step\" must be 1 or more (events reach the game at the start of a step)";
        return false;
    }
    InputEvent& e = out.input;
    switch (e.kind) {
        case Kind::Tap:
        case Kind::Down:
        case Kind::Move:
        case Kind::Up: {
            double x = 0, y = 0;
            if (!Field(j, "x", x, error) || !Field(j, "y", y, error)) return false;
            e.point = {static_cast<float>(x), static_cast<float>(y)};
            // The pointer may be missing and is then 0, which matches EventLine leaving it out for
            // a tap with pointer 0.
            int64_t pointer = 0;
            if (!Field(j, "pointer", pointer, error, true)) return false;
            e.pointer = static_cast<int>(pointer);
            return true;
        }
        case Kind::TapPath:
            return Field(j, "path", e.text, error);
        case Kind::Back:
            // EventLine writes "phone" only when it is true, so a missing field is normal here.
            return Field(j, "phone", e.flag, error, true);
        case Kind::Focus:
            return Field(j, "focused", e.flag, error);
        case Kind::Text:
            return Field(j, "text", e.text, error);
        case Kind::Clock: {
            // A move either way: the real clock may also have been set back.
            auto it = j.find("seconds");
            if (it == j.end() || !it->is_number_integer()) {
                error = "\"seconds\" must be a whole number";
                return false;
            }
            e.value = it->get<int64_t>();
            return true;
        }
        case Kind::Frame: {
            double width = 0, height = 0;
            if (!Field(j, "width", width, error) || !Field(j, "height", height, error)) return false;
            // Both limits are included, so 720 by 1280 and 960 by 1680 pass while 1000 by 1280
            // fails. The numbers in the message are written out by hand and must be changed
            // together with the Engine constants.
            if (!(width >= Engine::kDesignSize.x && width <= Engine::kWidestFrame.x &&
                  height >= Engine::kDesignSize.y && height <= Engine::kTallestFrame.y)) {
                error = "a frame runs from 720 to 960 wide and from 1280 to 1680 high";
                return false;
            }
            e.point = {static_cast<float>(width), static_cast<float>(height)};
            return true;
        }
        case Kind::Key:
            if (!Field(j, "key", e.text, error)) return false;
            if (e.text != "backspace" && e.text != "enter" && e.text != "escape") {
                error = "\"key\" must be backspace, enter or escape";
                return false;
            }
            return true;
    }
    return true;
}
}  // namespace

// Accepts one start line, then events whose steps never go back, then at most one end line. The
// first bad line ends the parse and nothing is returned. A text without an end line is still
// valid: endStep stays 0 and LastStep falls back on the last event.
std::optional<InputRecording> InputRecording::Parse(const std::string& text, std::string& error) {
    InputRecording r;
    std::istringstream in(text);
    std::string line;
    int number = 0;
    bool started = false, ended = false;
    // Returns nullopt so that a caller can report and leave in one statement. The number counts
    // blank lines too, so it matches what an editor shows.
    auto fail = [&](const std::string& why) {
        error = "line " + std::to_string(number) + ": " + why;
        return std::nullopt;
    };
    while (std::getline(in, line)) {
        ++number;
        // getline removes only the newline, so a file with Windows line ends leaves a carriage
        // return here.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.find_first_not_of(" \t") == std::string::npos) continue;  // blank lines are allowed
        // With exceptions turned off, broken JSON comes back as a discarded value, which the next
        // line tests.
        Json j = Json::parse(line, nullptr, false);
        if (j.is_discarded() || !j.is_object()) return fail("not a JSON object");
        std::string type, why;
        if (!Field(j, "type", type, why)) return fail(why);
        // Tested before the type is looked at, so a second end line or a late start line is
        // refused here as well.
        if (ended) return fail("nothing may follow the end line");
        if (type == "start") {
            if (started) return fail("a second start line");
            started = true;
            int64_t version = 0;
            std::string clock;
            // The chain stops at the first field that fails, so `why` describes that one.
            if (!Field(j, "version", version, why) || !Field(j, "seed", r.seed, why) ||
                !Field(j, "clock", clock, why) || !Field(j, "deviceId", r.deviceId, why, true) ||
                !Field(j, "language", r.language, why, true))
                return fail(why);
            if (version != kVersion) return fail("version " + std::to_string(version) + " is not known");
            if (auto it = j.find("utcOffset"); it != j.end()) {
                // 18 hours is 64800 seconds: -64800 passes and 64801 does not. Values in this
                // range fit the 32-bit cast below.
                if (!it->is_number_integer() || std::abs(it->get<int64_t>()) > 18 * 3600)
                    return fail("\"utcOffset\" must be whole seconds within 18 hours");
                r.localOffset = static_cast<int32_t>(it->get<int64_t>());
            }
            auto instant = ParseUtcInstant(clock);
            if (!instant) return fail("\"clock\" must read like 2026-12-31T23:59:00Z");
            r.clockUnix = *instant;
            // A missing "save" and a null one mean the same: r.save stays unset, which stands for
            // a new player.
            if (auto it = j.find("save"); it != j.end() && !it->is_null()) {
                if (!it->is_string()) return fail("\"save\" is not text or null");
                r.save = it->get<std::string>();
            }
            continue;
        }
        if (!started) return fail("the first line must be the start line");
        if (type == "end") {
            if (!Field(j, "step", r.endStep, why)) return fail(why);
            // An end on the same step as the last event is fine: with a last event at step 40, 40
            // passes and 39 fails.
            if (!r.events.empty() && r.endStep < r.events.back().step)
                return fail("the end comes before the last event");
            ended = true;
            continue;
        }
        Event e;
        if (!ParseEvent(j, type, e, why)) return fail(why);
        // Equal steps are allowed because several inputs can reach one step: 5, 5, 7 passes and 5,
        // 4 fails. InputReplayer depends on this order.
        if (!r.events.empty() && e.step < r.events.back().step) return fail("steps must not go back");
        r.events.push_back(std::move(e));
    }
    // Reached only when the text is empty or all blank, since any other first line has already
    // been refused in the loop.
    if (!started) {
        error = "line 1: the first line must be the start line";
        return std::nullopt;
    }
    return r;
}

std::optional<InputRecording> InputRecording::ReadFile(const std::filesystem::path& file,
                                                       std::string& error) {
    // The error_code overload reports a missing or unreachable path as false instead of throwing.
    std::error_code ec;
    if (!std::filesystem::is_regular_file(file, ec)) {
        error = file.string() + ": not a readable file";
        return std::nullopt;
    }
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    auto r = Parse(text.str(), error);
    if (!r) error = file.string() + ": " + error;
    return r;
}

uint64_t InputRecording::LastStep() const {
    // 0 means that no end line was seen. A recording cut after an event at step 120 then reports
    // 120, and one without events reports 0.
    if (endStep) return endStep;
    return events.empty() ? 0 : events.back().step;
}

std::string InputRecording::StartLine(const InputRecording& h) {
    Json j;
    j["type"] = "start";
    j["version"] = kVersion;
    j["seed"] = h.seed;
    j["clock"] = FormatUtcInstant(h.clockUnix);
    j["deviceId"] = h.deviceId;
    // Language and offset are left out when empty or zero, and Parse leaves those same defaults in
    // place when the keys are missing.
    if (!h.language.empty()) j["language"] = h.language;
    if (h.localOffset) j["utcOffset"] = h.localOffset;
    j["save"] = h.save ? Json(*h.save) : Json(nullptr);
    // The replace handler swaps invalid UTF-8 for a substitute character; the default handler
    // would throw. Without indentation dump gives a single line, which the format needs.
    return j.dump(-1, ' ', false, Json::error_handler_t::replace);
}

std::string InputRecording::EventLine(const InputEvent& e, uint64_t step) {
    Json j;
    j["step"] = step;
    j["type"] = NameOf(e.kind);
    if (IsPointer(e.kind)) {
        j["x"] = e.point.x;
        j["y"] = e.point.y;
        // Only a tap with pointer 0 goes without the field; down, move and up name their pointer
        // even when it is 0.
        if (e.kind != Kind::Tap || e.pointer) j["pointer"] = e.pointer;
    }
    switch (e.kind) {
        case Kind::TapPath:
            j["path"] = e.text;
            break;
        case Kind::Back:
            if (e.flag) j["phone"] = true;
            break;
        case Kind::Focus:
            j["focused"] = e.flag;
            break;
        case Kind::Text:
            j["text"] = e.text;
            break;
        case Kind::Key:
            j["key"] = e.text;
            break;
        case Kind::Clock:
            j["seconds"] = e.value;
            break;
        case Kind::Frame:
            j["width"] = e.point.x;
            j["height"] = e.point.y;
            break;
        default:
            break;
    }
    return j.dump(-1, ' ', false, Json::error_handler_t::replace);
}

std::string InputRecording::EndLine(uint64_t step) {
    Json j;
    j["step"] = step;
    j["type"] = "end";
    return j.dump();
}

InputRecorder::~InputRecorder() {
    // The observer holds `this`, so it must be cleared before the recorder goes away. The engine
    // must therefore outlive a recorder that is still attached.
    if (engine_) engine_->SetInputObserver(nullptr);
}

bool InputRecorder::Open(const std::filesystem::path& file, const InputRecording& header,
                         std::string& error) {
    // An existing file is emptied. Open must come before Attach, because the start line has to be
    // the first one in the file.
    out_.open(file, std::ios::binary | std::ios::trunc);
    if (!out_) {
        error = file.string() + ": cannot be written";
        return false;
    }
    Write(InputRecording::StartLine(header));
    return true;
}

void InputRecorder::Attach(Engine& engine) {
    engine_ = &engine;
    engine.SetInputObserver([this](const InputEvent& e, uint64_t step) { Record(e, step); });
}

void InputRecorder::Record(const InputEvent& event, uint64_t step) {
    Write(InputRecording::EventLine(event, step));
}

void InputRecorder::Finish(uint64_t lastStep) {
    Write(InputRecording::EndLine(lastStep));
    out_.close();
}

void InputRecorder::Finish() {
    if (!engine_) return;
    // The engine's frame count at this moment becomes the end step, so call this after the last
    // step has been played. A second call does nothing, as engine_ is already null.
    Finish(engine_->Time().frameCount);
    engine_->SetInputObserver(nullptr);
    engine_ = nullptr;
}

void InputRecorder::Write(const std::string& line) {
    // A stream that failed to open or to write takes no more lines, and the engine runs on
    // undisturbed.
    if (!out_) return;
    out_ << line << '\n';
    out_.flush();
}

void InputReplayer::Attach(Engine& engine) {
    engine_ = &engine;
    engine.SetInputSource([this](Engine& e, uint64_t step) {
        // Queues whatever is due and moves next_ past it. With events at steps 3, 3 and 5, step 3
        // queues two, step 4 none and step 5 the last. Comparing with <= means that events from
        // steps already passed are handed over late and do not block the ones behind them.
        while (next_ < recording_.events.size() && recording_.events[next_].step <= step)
            e.QueueInput(recording_.events[next_++].input);
    });
}

void InputReplayer::Detach() {
    // The input source holds `this` and reads the recording by reference, so both must stay alive
    // until this call. next_ is kept, so attaching again continues where the replay stopped.
    if (engine_) engine_->SetInputSource(nullptr);
    engine_ = nullptr;
}

}  // namespace pantrova
