#pragma once
#include <string>

#include "platform/Math.h"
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
    // Above the hole when the hole is in the lower half of the screen, else below it.
    void PlaceBeside(Rect hole);
    void Clear();

    bool IsShown() const { return panel && panel->ActiveSelf(); }
    const std::string& Key() const { return key_; }

private:
    std::string key_;
};

}  // namespace pantrova
