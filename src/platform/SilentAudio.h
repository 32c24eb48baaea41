#pragma once
#include <set>
#include <string>
#include <vector>

#include "platform/Audio.h"

namespace pantrova {

// Audio without output, for tests and the headless build. Every call is recorded in order.
// Loops count as playing until stopped; one-shot effects end at once, since nothing is heard.
class SilentAudio : public Audio {
public:
    struct Call {
        std::string op;  // "PlayEffect", "PlayLoop", "Stop", "PlayMusic", "StopMusic", "SetEffectsMuted", ...
        std::string path;  // the sound, for the play calls
        float volume = 0.f;
        int playerId = -1;  // the player made or addressed
        bool flag = false;  // the muted or looping switch
    };

    int PlayEffect(const std::string& path, float volume = 1.f) override;
    int PlayLoop(const std::string& path, float volume = 1.f) override;
    void Stop(int playerId) override;
    void PlayMusic(const std::string& path, float volume = 1.f) override;
    void StopMusic() override;
    void SetEffectsMuted(bool muted) override;
    void SetMusicMuted(bool muted) override;
    bool IsPlaying(int playerId) const override { return loops_.count(playerId) > 0; }
    void SetPlayerMuted(int playerId, bool muted) override;
    void SetPlayerLooping(int playerId, bool looping) override;

    const std::vector<Call>& Calls() const { return calls_; }
    void ClearCalls() { calls_.clear(); }
    // The paths played so far by PlayEffect, PlayLoop or PlayMusic, in order.
    std::vector<std::string> PlayedPaths() const;
    const std::string& Music() const { return music_; }
    bool EffectsMuted() const { return effectsMuted_; }
    bool MusicMuted() const { return musicMuted_; }

private:
    int Record(Call call);

    std::vector<Call> calls_;
    std::set<int> loops_;
    std::string music_;
    int nextPlayer_ = 1;
    bool effectsMuted_ = false;
    bool musicMuted_ = false;
};

}  // namespace pantrova
