#pragma once
#include <string>

namespace pantrova {

// Sound output. Paths are content paths such as "Sounds/Games/snd_OrderShow".
// Channels let the game run several players (effects, music, loops).
class Audio {
public:
    virtual ~Audio() = default;
    // Plays once on a free effect player; returns a player id (or -1 when silent).
    virtual int PlayEffect(const std::string& path, float volume = 1.f) = 0;
    // Plays `path` on a looping player; returns its id.
    virtual int PlayLoop(const std::string& path, float volume = 1.f) = 0;
    virtual void Stop(int playerId) = 0;
    virtual void PlayMusic(const std::string& path, float volume = 1.f) = 0;
    virtual void StopMusic() = 0;
    virtual void SetEffectsMuted(bool muted) = 0;
    virtual void SetMusicMuted(bool muted) = 0;
    // Per-player control, for pools of players that the game manages itself.
    virtual bool IsPlaying(int /*playerId*/) const { return false; }
    virtual void SetPlayerMuted(int /*playerId*/, bool /*muted*/) {}
    virtual void SetPlayerLooping(int /*playerId*/, bool /*looping*/) {}
};

}  // namespace pantrova
