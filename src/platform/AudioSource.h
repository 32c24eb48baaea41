#pragma once
#include <string>

#include "platform/Component.h"

namespace pantrova {

// One audio player on a node: plays a clip by content path through the installed Audio
// service. Without a service it keeps its state and stays silent.
class AudioSource : public Component {
public:
    ~AudioSource() override;

    void SetClip(std::string path) { clip_ = std::move(path); }
    const std::string& Clip() const { return clip_; }
    void Play();
    void Stop();
    bool IsPlaying() const;

    bool loop = false;
    void SetMute(bool mute);
    bool Mute() const { return mute_; }
    void SetLoop(bool looping);

private:
    std::string clip_;
    int playerId_ = -1;
    bool mute_ = false;
    bool playingLoop_ = false;  // a loop plays until stopped, whatever the backend reports
};

}  // namespace pantrova
