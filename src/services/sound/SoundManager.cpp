/*
 * Routes clips to two SoundBase channels, one for effects and one for music, and keeps each
 * channel's mute state in step with its switch. Init subscribes each channel to its flag; a switch
 * change flips the flag, invokes the subscribers and then saves the setting. The play methods
 * create the channels when needed, while the stop methods do nothing if there are none.
 */
#include "services/sound/SoundManager.h"

#include "platform/Engine.h"

#include "data/GameDataManager.h"
#include "data/UserSettingData.h"
#include "platform/Node.h"

namespace pantrova {

void SoundManager::EnsureChannels() {
    if (!soundEffect) soundEffect = node().CreateChild("SoundEffect")->AddComponent<SoundBase>();
    if (!soundBg) soundBg = node().CreateChild("SoundBg")->AddComponent<SoundBase>();
}

void SoundManager::Init() {
    EnsureChannels();
    SoundBase* bg = soundBg;
    SoundBase* fx = soundEffect;
    // Subscribing calls the listener at once, so the channel must exist by now; it gets the
    // current flag straight away.
    musicToken_ = AddCallbackMusic([bg](const std::any& v) { bg->OnChangeMusic(std::any_cast<bool>(v)); });
    soundToken_ = AddCallbackSounds([fx](const std::any& v) { fx->OnChangeSound(std::any_cast<bool>(v)); });
}

void SoundManager::OnDestroy() {
    // Zero stands for no subscription, so a manager destroyed before Init removes nothing.
    if (musicToken_) callbackMusics.Remove(musicToken_);
    if (soundToken_) callbackSounds.Remove(soundToken_);
    musicToken_ = soundToken_ = 0;
    Singleton<SoundManager>::OnDestroy();
}

AudioSource* SoundManager::Play(const std::string& key) {
    EnsureChannels();
    // A button plays its own cue and its handler may ask for the same one in the same tap:
    // a clip starts at most once a frame, so it never doubles in volume.
    if (auto* engine = Engine::TryGet()) {
        uint64_t frame = engine->Time().frameCount;
        if (frame != playedFrame_) {
            // The memory of started clips lasts one frame. If a key is asked for twice in frame
            // 100, the second call returns the first player; in frame 101 the map is emptied and
            // the clip starts anew.
            playedFrame_ = frame;
            playedThisFrame_.clear();
        }
        if (auto it = playedThisFrame_.find(key); it != playedThisFrame_.end())
            if (auto* again = dynamic_cast<AudioSource*>(it->second.Get())) return again;
    }
    AudioSource* player = soundEffect->Play(key);
    // An empty key gives no player, so there is nothing to mute or remember.
    if (player) {
        player->SetMute(isSound);
        if (Engine::TryGet()) playedThisFrame_[key] = ObjectRef<Component>(player);
    }
    return player;
}

AudioSource* SoundManager::PlayLoop(const std::string& key, int loop) {
    EnsureChannels();
    AudioSource* player = soundEffect->PlayLoop(key, loop);
    if (player) player->SetMute(isSound);
    return player;
}

void SoundManager::StopSound(const std::string& key) {
    if (soundEffect) soundEffect->StopSound(key);
}

void SoundManager::StopSoundLoop(const std::string& key) {
    if (soundEffect) soundEffect->StopSoundLoop(key);
}

AudioSource* SoundManager::PlayMusic(const std::string& key) {
    EnsureChannels();
    AudioSource* player = soundBg->PlayLoop(key, -1);
    if (player) player->SetMute(isMusic);
    return player;
}

void SoundManager::StopMusic(const std::string& key) {
    if (soundBg) soundBg->StopSound(key);
}

int SoundManager::AddCallbackMusic(std::function<void(const std::any&)> listener) {
    // The call comes first because the move below leaves this listener in an unspecified state.
    listener(std::any(isMusic));
    return callbackMusics.Add(std::move(listener));
}

int SoundManager::AddCallbackSounds(std::function<void(const std::any&)> listener) {
    listener(std::any(isSound));
    return callbackSounds.Add(std::move(listener));
}

// The settings keep "on" flags (a new player's true means sound on); the manager keeps mute
// flags. See ApplyStoredSwitches.
void SoundManager::OnChangeMusic(bool isOn) {
    // Switching music on makes the flag false: listeners get false while the setting stores true.
    isMusic = !isOn;
    callbackMusics.Invoke(std::any(isMusic));
    if (auto* setting = UserSettingData::Instance()) {
        setting->isMusic = isOn;
        setting->SaveData();
    }
}

void SoundManager::OnChangeSounds(bool isOn) {
    isSound = !isOn;
    callbackSounds.Invoke(std::any(isSound));
    if (auto* setting = UserSettingData::Instance()) {
        setting->isSound = isOn;
        setting->SaveData();
    }
}

void SoundManager::ApplyStoredSwitches(bool musicOn, bool soundOn) {
    // Both flags are set before either list is invoked, so a listener reading the other flag sees
    // its new value. Nothing is written back to the settings.
    isMusic = !musicOn;
    isSound = !soundOn;
    callbackMusics.Invoke(std::any(isMusic));
    callbackSounds.Invoke(std::any(isSound));
}

}  // namespace pantrova
