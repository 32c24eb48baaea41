#pragma once
#include <string>
#include <vector>

#include "platform/Math.h"
#include "platform/Object.h"
#include "platform/Singleton.h"
#include "platform/prefab/PrefabBinder.h"

namespace pantrova {

class LanguageItem;

// The message panel of a tutorial step, set beside the highlight.
class TutorialMessage : public Singleton<TutorialMessage>, public Bindable {
public:
    static constexpr float kGap = 24.f;
    static constexpr float kMargin = 48.f;

    Node* panel = nullptr;
    LanguageItem* txtMessage = nullptr;

    void Bind(PrefabBinder& b) override;
    void Awake() override;

    // Shows the text of key `msg`.
    void SetMessage(const std::string& msg);
    void SetPosition(Vec2 pos);
    // Above the hole when the hole is in the lower half of the screen, else below it; clear of
    // the nodes kept clear as well when the screen has room on that side or the other.
    void PlaceBeside(Rect hole);
    // Nodes the panel must not cover besides the hole (the station the text sends the player to
    // next), until the message is cleared.
    void KeepClear(std::vector<Node*> nodes);
    void Clear();

    bool IsShown() const { return panel && panel->ActiveSelf(); }
    const std::string& Key() const { return key_; }

private:
    std::string key_;
    std::vector<ObjectRef<Node>> keepClear_;
};

}  // namespace pantrova
