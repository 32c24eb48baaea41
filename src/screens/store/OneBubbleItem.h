#pragma once
#include <string>

#include "platform/Behaviour.h"
#include "platform/prefab/PrefabBinder.h"

namespace pantrova {

class Text;

// A speech bubble that pops up over what it explains; hidden until asked for.
class OneBubbleItem : public Behaviour, public Bindable {
public:
    Node* tranBubble = nullptr;
    Text* txtContent = nullptr;

    void Bind(PrefabBinder& b) override;
    void OnEnable() override;

    // Shows `content` (the text it has when empty), popping from nothing in 0.2 s.
    void ShowBubble(const std::string& content = "");
    void OffBubble();
    void OnClick();
    bool IsShown() const;
};

}  // namespace pantrova
