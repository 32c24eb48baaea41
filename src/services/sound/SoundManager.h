#pragma once
#include <cstdint>
#include <map>
#include <string>

#include "platform/CallbackEventObject.h"
#include "platform/Singleton.h"
#include "services/sound/SoundBase.h"

namespace pantrova {

// Plays clips by content path ("Sounds/...") on two channels, effects and music, each muted
// by its switch. The switches are mute flags: true means silent.
class SoundManager : public Singleton<SoundManager> {
public:
    bool isMusic = false;
    bool isSound = false;
    SoundBase* soundEffect = nullptr;
    SoundBase* soundBg = nullptr;
    CallbackEventObject callbackMusics;
    CallbackEventObject callbackSounds;

    void Init() override;
    void OnDestroy() override;

    AudioSource* Play(const std::string& key);
    AudioSource* PlayLoop(const std::string& key, int loop);
    void StopSound(const std::string& key);
    void StopSoundLoop(const std::string& key);
    AudioSource* PlayMusic(const std::string& key);
    void StopMusic(const std::string& key);

    // The cue of a tap that does nothing (a locked button or station, a refused food).
    AudioSource* PlayRefused() { return Play("Sounds/UI/Commons/refuse"); }
    AudioSource* PlayButtonClick() { return Play("Sounds/UI/Commons/button"); }
    AudioSource* PlaySoundDialogBonus() { return Play("Sounds/UI/Commons/dialog_bonus"); }
    AudioSource* PlaySoundShowDialog() { return Play("Sounds/UI/Commons/dialog_show"); }
    AudioSource* PlaySoundHideDialog() { return Play("Sounds/UI/Commons/dialog_hide"); }
    AudioSource* PlayDealCard() { return Play("Sounds/Commons/deal_card"); }
    AudioSource* PlayGetReadyItem() { return Play("Sounds/CD/Sound/Item/ReadyItem"); }
    AudioSource* PlayGetNotReadyItem() { return Play("Sounds/CD/Sound/Item/ReadyItem"); }

    // Listeners get the mute flag as a bool, at once on subscribing and on every change.
    int AddCallbackMusic(std::function<void(const std::any&)> listener);
    void RemoveCallbackMusic(int token) { callbackMusics.Remove(token); }
    int AddCallbackSounds(std::function<void(const std::any&)> listener);
    void RemoveCallbackSounds(int token) { callbackSounds.Remove(token); }

    void OnChangeMusic(bool isOn);
    void OnChangeSounds(bool isOn);

    // Applies the switches stored in the settings at start-up, so a player who muted the game
    // finds it muted after a restart. The settings store "on" flags.
    void ApplyStoredSwitches(bool musicOn, bool soundOn);

private:
    void EnsureChannels();
    uint64_t playedFrame_ = ~uint64_t{0};
    std::map<std::string, ObjectRef<Component>> playedThisFrame_;
    int musicToken_ = 0;
    int soundToken_ = 0;
};

}  // namespace pantrova
