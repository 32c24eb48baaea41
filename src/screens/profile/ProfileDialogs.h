#pragma once
#include <functional>
#include <string>
#include <vector>

#include "config/AvatarConfigs.h"
#include "flow/BaseDialog.h"
#include "platform/Routine.h"
#include "platform/prefab/PrefabBinder.h"
#include "platform/widgets/Image.h"
#include "screens/common/TabBase.h"
#include "screens/dialogs/DialogCommon.h"

namespace pantrova {

class Image;
class Text;
class TextInput;

// The avatar shown large, with how long it is the player's.
class AvatarInfoView : public Behaviour, public Bindable {
public:
    Image* imgAvatar = nullptr;
    Text* txtExpries = nullptr;
    Text* txtSource = nullptr;

    void Bind(PrefabBinder& b) override;
    void ShowConfig(const AvatarConfig& config);
};

// One picture to choose on a profile page (an avatar or a frame).
template <class Config>
class ProfileChoiceItem : public Behaviour, public Bindable {
public:
    Image* imgAvatar = nullptr;
    Node* tranSelected = nullptr;
    Config config;
    std::function<void(const Config&)> callback;

    void Bind(PrefabBinder& b) override {
        b.Field("imgAvatar", imgAvatar, false);
        b.Field("tranSelected", tranSelected, false);
        b.Operation("ClickAvatar", [this] { ClickAvatar(); });
    }
    void ParseAvatar(const Config& value, std::function<void(const Config&)> onTap) {
        config = value;
        callback = std::move(onTap);
        if (imgAvatar) imgAvatar->picture = config.spr;
    }
    void ClickAvatar() {
        if (callback) callback(config);
        DialogCommon::PlayClick();
    }
    void ShowSelected(bool on) {
        if (tranSelected) tranSelected->SetActive(on);
    }
};

// The prefabs name the two kinds apart.
class AvatarItem : public ProfileChoiceItem<AvatarConfig> {};
class FrameItem : public ProfileChoiceItem<FrameAvatarConfig> {};

// The avatar page: one item per configured avatar. A stored avatar that names none of them is
// the address of a picture, fetched once the page shows; without one the picture stays.
class TabAvatar : public TabContent {
public:
    Node* avatarItem = nullptr;
    Node* panelAvatar = nullptr;
    AvatarInfoView* infoView = nullptr;
    std::vector<AvatarItem*> items;

    void Bind(PrefabBinder& b) override;
    void OnEnable() override;
    // Shows the avatar the profile names.
    void ShowStored();
    void OnShow(std::any newData) override;
    void OnChangeAvatar(const AvatarConfig& config);

protected:
    void Awake() override;

private:
    Routine FetchWebAvatar(std::string address);
    void ShowChosen(const std::string& id);
};

// The frame page: one item per configured frame.
class TabFrame : public TabContent {
public:
    Image* imgFrame = nullptr;
    Node* frameItem = nullptr;
    Node* panelFrame = nullptr;
    std::vector<FrameItem*> items;

    void Bind(PrefabBinder& b) override;
    void OnEnable() override;
    // Shows the frame the profile names.
    void ShowStored();
    void OnShow(std::any newData) override;
    void OnChangeAvatar(const FrameAvatarConfig& config);

protected:
    void Awake() override;

private:
    void ShowChosen(const std::string& id);
};

// The profile: the nickname (trimmed; a name of only spaces is refused and never stored),
// the avatar and the frame.
class ProfileDialogs : public BaseDialog, public Bindable {
public:
    static constexpr const char* kPath = "GUI/Dialogs/Profiles/EditProfileDialog";

    TextInput* inputNickname = nullptr;
    TabBase* tabBase = nullptr;
    // The chosen avatar in its frame, above both pages.
    AvatarInfoView* infoView = nullptr;
    Image* imgFrame = nullptr;

    void Bind(PrefabBinder& b) override;
    void OnShow(std::any data, std::function<void()> callback) override;
    void ParseData();
    // Stores the trimmed nickname and closes; refuses a name with nothing but spaces.
    void ClickOk();

    // `text` without the spaces (and tabs, no-break spaces) at either end.
    static std::string Trim(const std::string& text);
};

}  // namespace pantrova
