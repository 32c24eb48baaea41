/*
 * Plays clips by key on pooled audio players that are children of this node. A start takes an idle
 * player or adds one, plays the clip and files the player under its key, which is how StopSound
 * finds it; muting and Clear go through the whole pool.
 */
#include "services/sound/SoundBase.h"

#include "platform/Log.h"
#include "platform/Node.h"

namespace pantrova {

AudioSource* SoundBase::GetSoundEffect() {
    // A looping player is passed over even when silent, until its loop flag is taken off.
    for (auto* p : soundEffects)
        if (!p->IsPlaying() && !p->loop) return p;
    Node* n = node().CreateChild("Audio Source");
    auto* player = n->AddComponent<AudioSource>();
    // SetMuteAll reaches existing players, so a new one takes the channel's state here.
    player->SetMute(mute_);
    soundEffects.push_back(player);
    return player;
}

AudioSource* SoundBase::StartClip(const std::string& key, bool looping) {
    if (key.empty()) return nullptr;
    AudioSource* player = GetSoundEffect();
    // A missing clip still starts the player: it just plays nothing.
    player->SetClip(key);
    player->loop = looping;
    player->Play();
    sounds[key].push_back(player);
    return player;
}

AudioSource* SoundBase::Play(const std::string& key) {
    return StartClip(key, false);
}

AudioSource* SoundBase::PlayLoop(const std::string& key, int) {
    return StartClip(key, true);
}

void SoundBase::StopSound(const std::string& key) {
    auto it = sounds.find(key);
    if (it == sounds.end()) return;
    for (auto* p : it->second) {
        p->SetLoop(false);
        p->Stop();
    }
}

void SoundBase::SetMuteAll(bool mute) {
    mute_ = mute;
    for (auto* p : soundEffects) p->SetMute(mute);
}

void SoundBase::Clear() {
    Log::Warning("Cleared sound!");
    for (auto* p : soundEffects) {
        p->SetLoop(false);
        p->Stop();
    }
}

}  // namespace pantrova
