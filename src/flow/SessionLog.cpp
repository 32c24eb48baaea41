/*
 * Keeps a session's input as growing text and writes it to the store with a mark that dates it.
 * Begin or Continue sets the store and the start line, Record appends, and AfterStep decides when
 * Keep writes; until a store is set, those three do nothing. At the next start FindUnfinished
 * turns the two stored texts back into a recording, and Drop removes them.
 */
#include "flow/SessionLog.h"

#include <nlohmann/json.hpp>

#include "data/GameDataManager.h"
#include "flow/SceneName.h"
#include "flow/StateHash.h"
#include "platform/Engine.h"
#include "platform/KeyValueStore.h"
#include "platform/Log.h"

namespace pantrova {

void SessionLog::Begin(KeyValueStore& store, const InputRecording& header) {
    store_ = &store;
    text_ = InputRecording::StartLine(header) + "\n";
    keptStep_ = 0;
    changed_ = true;
}

// Rewrites the log from the given recording, so inputs that were cut from it are gone from the
// text too. The count resumes at its last step: with 300, the next periodic write is due at step
// 360.
void SessionLog::Continue(KeyValueStore& store, const InputRecording& recording) {
    store_ = &store;
    text_ = InputRecording::StartLine(recording) + "\n";
    for (auto& e : recording.events) text_ += InputRecording::EventLine(e.input, e.step) + "\n";
    keptStep_ = recording.LastStep();
    changed_ = true;
}

void SessionLog::Record(const InputEvent& event, uint64_t step) {
    if (!store_) return;
    text_ += InputRecording::EventLine(event, step) + "\n";
    changed_ = true;
}

void SessionLog::AfterStep(Engine& engine) {
    if (!store_) return;
    bool background = engine.InBackground();
    bool lostFocus = background && !wasInBackground_;
    wasInBackground_ = background;
    // Leaving a level is kept at once: a start soon after must not rebuild a level that ended.
    bool inLevel = engine.ActiveSceneName() == SceneName::GAME;
    // Relies on the last written mark, not on the previous step: while that mark says a level is
    // on, being outside one forces a write.
    bool leftLevel = keptInLevel_ && !inLevel;
    if (lostFocus || leftLevel) {
        Keep(engine);
        return;
    }
    // Outside a level nothing needs rebuilding: the log is kept when it grew, not while the
    // player sits on the map.
    bool due = engine.Time().frameCount >= keptStep_ + kKeepEverySteps;
    if (due && (changed_ || inLevel)) Keep(engine);
}

void SessionLog::Keep(Engine& engine) {
    // A session that may not write (the save is another program's) keeps nothing either.
    if (!store_ || GameDataManager::Instance().IsReadOnly()) return;
    uint64_t step = engine.Time().frameCount;
    keptStep_ = step;
    nlohmann::json mark = {{"step", step},
                           {"hash", StateHash::Hex(StateHash::Compute(engine))},
                           {"inLevel", engine.ActiveSceneName() == SceneName::GAME}};
    keptInLevel_ = mark["inLevel"].get<bool>();
    // The text is written again only when it grew; the mark always, since its step and hash move
    // on even without input.
    if (changed_) store_->SetText(kLogKey, text_);
    store_->SetText(kMarkKey, mark.dump());
    changed_ = false;
    if (!store_->Flush()) Log::Warning("The session log could not be kept: " + store_->LastError());
}

std::optional<SessionLog::Unfinished> SessionLog::FindUnfinished(KeyValueStore& store) {
    if (!store.HasKey(kMarkKey) || !store.HasKey(kLogKey)) return std::nullopt;
    auto mark = nlohmann::json::parse(store.GetText(kMarkKey), nullptr, false);
    Unfinished out;
    try {
        // Thrown into the catch below so that a wrong shape, an absent key and a wrong type end
        // alike: a warning and no resume.
        if (mark.is_discarded() || !mark.is_object()) throw std::invalid_argument("not a JSON object");
        out.mark.step = mark.at("step").get<uint64_t>();
        out.mark.hash = mark.at("hash").get<std::string>();
        out.mark.inLevel = mark.at("inLevel").get<bool>();
    } catch (const std::exception& e) {
        Log::Warning(std::string("The last session's mark (") + kMarkKey + ") does not read: " + e.what() +
                     "; no level is resumed");
        return std::nullopt;
    }
    if (!out.mark.inLevel) return std::nullopt;
    std::string error;
    auto recording = InputRecording::Parse(store.GetText(kLogKey), error);
    if (!recording) {
        Log::Warning(std::string("The last session's log (") + kLogKey + ") does not read: " + error +
                     "; no level is resumed");
        return std::nullopt;
    }
    // The hash belongs to the marked step, so later inputs must not be replayed: with a mark at
    // 120, an event at 120 stays and one at 121 goes.
    std::erase_if(recording->events, [&](const InputRecording::Event& e) { return e.step > out.mark.step; });
    recording->endStep = out.mark.step;
    out.recording = std::move(*recording);
    return out;
}

void SessionLog::Drop(KeyValueStore& store) {
    store.DeleteKey(kLogKey);
    store.DeleteKey(kMarkKey);
    store.Flush();
}

}  // namespace pantrova
