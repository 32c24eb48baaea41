#pragma once
#include <map>
#include <string>
#include <vector>

#include "platform/AudioSource.h"
#include "platform/Behaviour.h"

namespace pantrova {

// One sound channel: a pool of players (child nodes named "Audio Source") that grows to
// the largest number of clips played at once and never shrinks.
class SoundBase : public Behaviour {
public:
    AudioSource* Play(const std::string& key);
    AudioSource* PlayLoop(const std::string& key, int loop);
    AudioSource* GetSoundEffect();
    void StopSound(const std::string& key);
    void StopSoundLoop(const std::string& key) { StopSound(key); }
    void OnChangeMusic(bool value) { SetMuteAll(value); }
    void OnChangeSound(bool value) { SetMuteAll(value); }
    void Clear();

    const std::vector<AudioSource*>& Players() const { return soundEffects; }

    std::vector<AudioSource*> soundEffects;
    std::map<std::string, std::vector<AudioSource*>> sounds;

private:
    AudioSource* StartClip(const std::string& key, bool looping);
    void SetMuteAll(bool mute);
    bool mute_ = false;
};

}  // namespace pantrova
