#pragma once
#include <cstdint>
#include <functional>

#include "flow/BaseDialog.h"
#include "platform/prefab/PrefabBinder.h"

namespace pantrova {

class Text;

// Asked before an upgrade is paid partly in diamonds: the coins that will be spent and the
// diamonds for the rest.
class NotEnoughCoinsDialog : public BaseDialog, public Bindable {
public:
    std::function<void()> callbackUpgrade;
    Text* coin = nullptr;
    Text* diamond = nullptr;

    void Bind(PrefabBinder& b) override;
    void ParseData(int64_t coins, int64_t diamonds, std::function<void()> callback);
    void OnClickUpgrade();
};

}  // namespace pantrova
