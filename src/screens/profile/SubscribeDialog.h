#pragma once
#include <string>

#include "flow/BaseDialog.h"
#include "platform/Object.h"
#include "platform/prefab/PrefabBinder.h"
#include "platform/widgets/Toggle.h"

namespace pantrova {

class Text;
class TextInput;
class Toggle;

// The e-mail binding: an address and the privacy-policy switch. The first address a player
// binds pays 5 diamonds; binding another later only changes the address.
class SubscribeDialog : public BaseDialog, public Bindable {
public:
    static constexpr const char* kPath = "GUI/Dialogs/Subscribe/SubscribeDialog";
    static constexpr int64_t kDiamonds = 5;

    TextInput* inputEmail = nullptr;
    Text* txtContent = nullptr;
    Toggle* tgPolicy = nullptr;
    bool onPolicy = false;

    void Bind(PrefabBinder& b) override;
    void OnShow(std::any data, std::function<void()> callback) override;
    void OnPolicy(bool on);
    void OnClickSubscribe();

    // The address a player may bind: one "@" with text before it, and a "." in the part after.
    static bool IsValidEmail(const std::string& text);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void Tell(const std::string& key, std::function<void()> onOk = {});
    int policyToken_ = 0;
    // The switch dies with the dialog's children, which may go first.
    ObjectRef<Toggle> policyRef_;
};

}  // namespace pantrova
