#pragma once
#include <string>

#include "platform/Behaviour.h"
#include "platform/prefab/PrefabBinder.h"

namespace pantrova {

class Text;

// A label whose text comes from the language tables by key, rewritten when the language
// changes while it is shown.
class LanguageItem : public Behaviour, public Bindable {
public:
    Text* txtValue = nullptr;
    std::string key;

    void Bind(PrefabBinder& b) override;
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    // Changes the key of a shown label.
    void SetKey(const std::string& newKey);

private:
    int token_ = 0;
    std::string subscribedKey_;
};

}  // namespace pantrova
