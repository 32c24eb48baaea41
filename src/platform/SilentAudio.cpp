/*
 * Replaces sound output with a log of calls and just enough state to answer queries. Both effects
 * and loops draw ids from one counter, but only ids in loops_ count as playing.
 */
#include "platform/SilentAudio.h"

namespace pantrova {

// Takes the id from the stored entry, as call has been moved from by then.
int SilentAudio::Record(Call call) {
    calls_.push_back(std::move(call));
    return calls_.back().playerId;
}

int SilentAudio::PlayEffect(const std::string& path, float volume) {
    return Record({"PlayEffect", path, volume, nextPlayer_++, false});
}

int SilentAudio::PlayLoop(const std::string& path, float volume) {
    // Drawn once, because the same id must go into both loops_ and the log.
    int id = nextPlayer_++;
    loops_.insert(id);
    return Record({"PlayLoop", path, volume, id, true});
}

void SilentAudio::Stop(int playerId) {
    // Erasing an id that is not looping changes nothing, yet the call is still logged.
    loops_.erase(playerId);
    Record({"Stop", "", 0.f, playerId, false});
}

void SilentAudio::PlayMusic(const std::string& path, float volume) {
    music_ = path;
    Record({"PlayMusic", path, volume, -1, false});
}

void SilentAudio::StopMusic() {
    music_.clear();
    Record({"StopMusic", "", 0.f, -1, false});
}

void SilentAudio::SetEffectsMuted(bool muted) {
    effectsMuted_ = muted;
    Record({"SetEffectsMuted", "", 0.f, -1, muted});
}

void SilentAudio::SetMusicMuted(bool muted) {
    musicMuted_ = muted;
    Record({"SetMusicMuted", "", 0.f, -1, muted});
}

void SilentAudio::SetPlayerMuted(int playerId, bool muted) {
    Record({"SetPlayerMuted", "", 0.f, playerId, muted});
}

void SilentAudio::SetPlayerLooping(int playerId, bool looping) {
    // An effect switched to looping keeps playing; a loop switched off ends, as nothing is heard.
    if (looping)
        loops_.insert(playerId);
    else
        loops_.erase(playerId);
    Record({"SetPlayerLooping", "", 0.f, playerId, looping});
}

// Built from the log, so ClearCalls empties this list too.
std::vector<std::string> SilentAudio::PlayedPaths() const {
    std::vector<std::string> paths;
    for (const Call& call : calls_)
        if (call.op == "PlayEffect" || call.op == "PlayLoop" || call.op == "PlayMusic")
            paths.push_back(call.path);
    return paths;
}

}  // namespace pantrova
