#include "platform/AudioSource.h"

#include "platform/Audio.h"
#include "platform/Services.h"

namespace pantrova {

AudioSource::~AudioSource() {
    Stop();
}

void AudioSource::Play() {
    Stop();
    Audio* audio = Services::Get().audio;
    playingLoop_ = loop;
    // A muted one-shot would be silent from start to end: it is not started at all. A muted
    // loop starts muted, so switching the sound on later makes it heard.
    if (!audio || clip_.empty() || (mute_ && !loop)) return;
    playerId_ = loop ? audio->PlayLoop(clip_) : audio->PlayEffect(clip_);
    if (playerId_ >= 0 && mute_) audio->SetPlayerMuted(playerId_, true);
}

void AudioSource::Stop() {
    playingLoop_ = false;
    if (playerId_ < 0) return;
    if (Audio* audio = Services::Get().audio) audio->Stop(playerId_);
    playerId_ = -1;
}

bool AudioSource::IsPlaying() const {
    if (playingLoop_) return true;
    Audio* audio = Services::Get().audio;
    return audio && playerId_ >= 0 && audio->IsPlaying(playerId_);
}

void AudioSource::SetMute(bool mute) {
    mute_ = mute;
    if (playerId_ < 0) return;
    if (Audio* audio = Services::Get().audio) audio->SetPlayerMuted(playerId_, mute);
}

void AudioSource::SetLoop(bool looping) {
    loop = looping;
    if (playerId_ < 0) return;
    if (playingLoop_ != looping) playingLoop_ = looping;
    if (Audio* audio = Services::Get().audio) audio->SetPlayerLooping(playerId_, looping);
}

}  // namespace pantrova
