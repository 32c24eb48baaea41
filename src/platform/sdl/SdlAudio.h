#pragma once
#include <SDL_mixer.h>

#include <map>
#include <string>
#include <vector>

#include "platform/Audio.h"

namespace pantrova {

class Resources;

// Sound through SDL_mixer: a pool of players (mixer channels) for effects and loops, one
// music stream. Without a sound device it stays silent (logged once) and the game goes on.
class SdlAudio : public Audio {
public:
    static constexpr int kPlayers = 16;

    explicit SdlAudio(Resources& resources);
    ~SdlAudio() override;
    SdlAudio(const SdlAudio&) = delete;
    SdlAudio& operator=(const SdlAudio&) = delete;

    bool Open();
    bool IsOpen() const { return open_; }

    int PlayEffect(const std::string& path, float volume = 1.f) override;
    int PlayLoop(const std::string& path, float volume = 1.f) override;
    void Stop(int playerId) override;
    void PlayMusic(const std::string& path, float volume = 1.f) override;
    void StopMusic() override;
    void SetEffectsMuted(bool muted) override;
    void SetMusicMuted(bool muted) override;
    bool IsPlaying(int playerId) const override;
    void SetPlayerMuted(int playerId, bool muted) override;
    void SetPlayerLooping(int playerId, bool looping) override;

    // Once a frame: restarts players switched to looping after they started.
    void Update();

private:
    struct Player {
        Mix_Chunk* chunk = nullptr;
        float volume = 1.f;
        bool muted = false;
        bool looping = false;
    };
    Mix_Chunk* Chunk(const std::string& path);
    int Play(const std::string& path, float volume, bool loop);
    void ApplyVolume(int channel);

    Resources& resources_;
    bool open_ = false;
    bool effectsMuted_ = false;
    bool musicMuted_ = false;
    float musicVolume_ = 1.f;
    std::map<std::string, Mix_Chunk*> chunks_;
    std::vector<Player> players_;
    Mix_Music* music_ = nullptr;
    std::string musicPath_;
    std::string wantedMusic_;
};

}  // namespace pantrova
