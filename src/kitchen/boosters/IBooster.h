#pragma once
#include <any>
#include <cstdint>

#include "config/BoosterCommodity.h"
#include "platform/Behaviour.h"
#include "platform/prefab/PrefabBinder.h"

namespace pantrova {

class Image;
class Text;

// The picture and count of one booster. With `onCallbackBooster` the count follows the
// wallet while the item is shown.
class IBooster : public Behaviour, public Bindable {
public:
    Image* imgBooster = nullptr;
    Text* txtValue = nullptr;
    BoosterCommodity booster;
    bool onCallbackBooster = false;

    void Bind(PrefabBinder& b) override;
    void OnEnable() override;
    void OnDisable() override;

    virtual void ParseBooster(const BoosterCommodity& value);
    virtual void ParseBoostValue(int64_t value);
    // A wallet change: the new balance, 0 when it does not read as a whole number.
    void OnChangeValue(const std::any& value);

    // Coins are written with "." between groups of three digits, other counts plainly.
    static std::string FormatValue(BoosterType type, int64_t value);
    // Reads a wallet event's value as a count.
    static int64_t ReadValue(const std::any& value);

    bool IsSubscribed() const { return subscribedType_ != BoosterType::NONE; }

protected:
    void ShowPicture();

private:
    void Unsubscribe();

    BoosterType subscribedType_ = BoosterType::NONE;
    int token_ = 0;
};

}  // namespace pantrova
