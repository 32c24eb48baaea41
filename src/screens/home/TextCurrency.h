#pragma once
#include <cstdint>

#include "config/BoosterCommodity.h"
#include "platform/Behaviour.h"
#include "platform/prefab/PrefabBinder.h"

namespace pantrova {

class Image;
class Text;

// An amount shown with "." between groups of three digits (1500 reads "1.500").
class TextCurrency : public Behaviour, public Bindable {
public:
    int64_t value = 0;
    Text* txtValue = nullptr;
    // Where flying icons head for.
    Image* imgIcon = nullptr;

    void Bind(PrefabBinder& b) override;

    void ParseData(const BoosterCommodity& commodity) { ParseData(commodity.value); }
    void ParseData(int64_t amount);
    void ParseData(BoosterType type, int64_t amount);
    // Shows `v`, or the stored amount when `v` is 0.
    void UpdateText(int64_t v);
    void AddValue(int64_t v);
    void SubValue(int64_t v);

    static std::string Format(int64_t amount);
};

}  // namespace pantrova
