#pragma once
#include <functional>
#include <memory>
#include <string>

#include "platform/Component.h"
#include "platform/Event.h"

namespace pantrova {

// A tappable node. Prefabs connect it to an operation by name (`operation`); code may add
// its own listeners to `onClick`.
//
// Every tap answers at once: an accepted tap dips the node (and shows `pressedPicture` for
// the dip) and plays `sound`; a tap on a button that is not interactable shakes it and plays
// the refusal cue. The game installs the player of those cues with SetCuePlayer.
class Button : public Component, public TapHandler {
public:
    Button* AsButton() final { return this; }
    static constexpr const char* kDefaultSound = "Sounds/UI/Commons/button";
    static constexpr const char* kRefusedSound = "Sounds/UI/Commons/refuse";
    static constexpr float kPressSeconds = 0.14f;

    std::string operation;
    bool interactable = true;
    // Empty keeps the node's own picture for that state.
    std::string pressedPicture;
    std::string disabledPicture;
    // Played for an accepted tap; empty for a silent button (a dialog's shade).
    std::string sound = kDefaultSound;
    // The dip on an accepted tap and the shake on a refused one.
    bool pressMotion = true;
    Event<> onClick;

    void OnTap() override;

    // Also shows `disabledPicture` (or the normal picture again) on the node's image.
    void SetInteractable(bool value);

    // The listener the prefab binding installed; replaced, not stacked, on a second bind.
    void SetBoundListener(std::function<void()> listener);

    // Listeners belong to the original's owners, so a copy starts with none.
    std::unique_ptr<Component> CloneComponent() const override;

    // Plays a cue by content path; none installed keeps buttons silent (engine tests).
    static void SetCuePlayer(std::function<void(const std::string& path)> player);
    static void PlayCue(const std::string& path);

    // The first active node at or below `root` whose button calls `operation`; none when no
    // such button is shown.
    static Node* FindActive(Node& root, const std::string& operation);

private:
    void ShowPicture(const std::string& picture);
    bool Useful() const { return !operation.empty() || !onClick.Empty(); }

    int boundToken_ = 0;
    std::string normalPicture_;  // the image's own picture, read on the first swap
    bool pictureRead_ = false;
};

}  // namespace pantrova
