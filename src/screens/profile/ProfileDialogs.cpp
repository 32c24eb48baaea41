/*
 * Lets the player change nickname, avatar and frame. ParseData hands the dialog's shared picture
 * views to the pages, and each page then draws the stored choice into them. When a page is shown
 * it rebuilds its items from a hidden template, one per config record. A tap runs from the item
 * through its callback to the page's OnChangeAvatar, which stores the choice, redraws the shared
 * view and moves the selection mark. Avatar and frame are therefore stored at the tap, while the
 * nickname waits for ClickOk.
 */
#include "screens/profile/ProfileDialogs.h"

#include "data/UserDatas.h"
#include "data/UserProfile.h"
#include "platform/PictureDownloader.h"
#include "platform/Services.h"
#include "platform/prefab/Prefab.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Text.h"
#include "platform/widgets/TextInput.h"
#include "screens/dialogs/DialogCommon.h"

namespace pantrova {

namespace {
std::string StoredAvatar() {
    UserDatas* user = UserDatas::Instance();
    return user ? user->info.avatar : "";
}
std::string StoredFrame() {
    UserDatas* user = UserDatas::Instance();
    return user ? user->info.frame : "";
}

// Items cloned from `item` under `parent`, one per record.
template <class Item, class Config, class Tap>
std::vector<Item*> MakeItems(Node* item, Node* parent, const std::vector<Config>& configs, const char* prefix,
                             Tap onTap) {
    std::vector<Item*> out;
    if (!item || !parent) return out;
    for (const Config& config : configs) {
        std::unique_ptr<Node> copy = item->Clone();
        JsonErrors errors;
        // The copy is rebound before its view is used, since ParseAvatar and ShowSelected work
        // through the bound pointers.
        Prefab::Rebind(*copy, errors);
        // Avatar ids are text and frame ids are numbers, hence the two branches: frame 3 becomes
        // "Frame3".
        copy->SetName(prefix + [&] {
            if constexpr (std::is_same_v<Config, AvatarConfig>)
                return config.id;
            else
                return std::to_string(config.id);
        }());
        // The page's Awake switches the template off, so each copy is switched on explicitly.
        copy->SetActive(true);
        // The parent owns the copy from here on; the returned list holds plain pointers that are
        // valid only while those nodes live.
        Node* n = parent->AddChild(std::move(copy));
        if (auto* view = n->GetComponent<Item>()) {
            view->ParseAvatar(config, onTap);
            out.push_back(view);
        }
    }
    return out;
}

// Spares `keep`, because the template may sit under the same parent as its copies and is needed
// for the next rebuild.
void DestroyChildren(Node* parent, const Node* keep) {
    if (!parent) return;
    for (auto& child : parent->Children())
        if (child.get() != keep) child->Destroy();
}
}  // namespace

// --- AvatarInfoView ---

void AvatarInfoView::Bind(PrefabBinder& b) {
    b.Field("imgAvatar", imgAvatar, false);
    b.Field("txtExpries", txtExpries, false);
    b.Field("txtSource", txtSource, false);
}

// A positive expries is put into the days text, so 7 replaces "%s" with "7"; zero or less shows
// the text for an avatar kept forever.
void AvatarInfoView::ShowConfig(const AvatarConfig& config) {
    if (imgAvatar) imgAvatar->picture = config.spr;
    if (txtExpries)
        txtExpries->text = config.expries > 0
                               ? DialogCommon::ReplaceAll(DialogCommon::Text("UI_profile_days"), "%s",
                                                          std::to_string(config.expries))
                               : DialogCommon::Text("UI_profile_forever");
    if (txtSource) txtSource->text = "";
}

// --- TabAvatar ---

void TabAvatar::Bind(PrefabBinder& b) {
    TabContent::Bind(b);
    b.Field("avatarItem", avatarItem, false);
    b.Field("panelAvatar", panelAvatar, false);
    b.Field("infoView", infoView, false);
}

void TabAvatar::Awake() {
    TabContent::Awake();
    if (avatarItem) avatarItem->SetActive(false);
}

void TabAvatar::OnEnable() {
    ShowStored();
}

// Three cases: a configured id is drawn and marked, any other non-empty value is fetched as a
// picture address, and an empty one changes nothing.
void TabAvatar::ShowStored() {
    auto configs = AvatarConfigs::Instance();
    std::string stored = StoredAvatar();
    if (const AvatarConfig* config = configs ? configs->GetAvatarConfig(stored) : nullptr) {
        if (infoView) infoView->ShowConfig(*config);
        ShowChosen(config->id);
    } else if (!stored.empty()) {
        StartRoutine(FetchWebAvatar(stored));
    }
}

// The address is taken by value because the routine pauses for a frame, and a reference to the
// caller's string would dangle by then.
Routine TabAvatar::FetchWebAvatar(std::string address) {
    co_await NextFrame();
    PictureDownloader* pictures = Services::Get().pictures;
    if (!pictures) co_return;
    // The download may finish after the page is gone, so the callback holds a checked reference
    // instead of `this`.
    ObjectRef<TabAvatar> self(this);
    pictures->Download(address, [self](std::optional<std::string> picture) {
        auto* tab = self.Get();
        // Without a picture the shown one stays.
        if (!tab || !picture || !tab->infoView || !tab->infoView->imgAvatar) return;
        tab->infoView->imgAvatar->picture = *picture;
    });
}

void TabAvatar::OnShow(std::any newData) {
    TabContent::OnShow(std::move(newData));
    DestroyChildren(panelAvatar, avatarItem);
    // The old pointers name nodes just destroyed. They are dropped before the early return below,
    // so that ShowChosen can't walk them later.
    items.clear();
    auto configs = AvatarConfigs::Instance();
    if (!configs) return;
    ObjectRef<TabAvatar> self(this);
    items = MakeItems<AvatarItem>(avatarItem, panelAvatar, configs->avatars, "Avatar",
                                  [self](const AvatarConfig& c) {
                                      if (auto* tab = self.Get()) tab->OnChangeAvatar(c);
                                  });
    // The new items know nothing of the earlier choice, so the mark is set again from the profile.
    ShowChosen(StoredAvatar());
}

void TabAvatar::OnChangeAvatar(const AvatarConfig& config) {
    UserProfile::Instance().ChangeAvatar(config.id);
    if (infoView) infoView->ShowConfig(config);
    ShowChosen(config.id);
}

void TabAvatar::ShowChosen(const std::string& id) {
    // An id that matches no item, such as a picture address, clears every mark.
    for (AvatarItem* item : items) item->ShowSelected(item->config.id == id);
}

// --- TabFrame ---

void TabFrame::Bind(PrefabBinder& b) {
    TabContent::Bind(b);
    b.Field("imgFrame", imgFrame, false);
    b.Field("frameItem", frameItem, false);
    b.Field("panelFrame", panelFrame, false);
}

void TabFrame::Awake() {
    TabContent::Awake();
    if (frameItem) frameItem->SetActive(false);
}

void TabFrame::OnEnable() {
    ShowStored();
}

void TabFrame::ShowStored() {
    auto configs = AvatarConfigs::Instance();
    // A stored frame that names none leaves the picture as it is.
    if (const FrameAvatarConfig* config = configs ? configs->GetFrameConfig(StoredFrame()) : nullptr) {
        if (imgFrame) imgFrame->picture = config->spr;
        ShowChosen(StoredFrame());
    }
}

void TabFrame::OnShow(std::any newData) {
    TabContent::OnShow(std::move(newData));
    DestroyChildren(panelFrame, frameItem);
    // Emptied before the config check, as on the avatar page: without configs the list must not
    // keep destroyed items.
    items.clear();
    auto configs = AvatarConfigs::Instance();
    if (!configs) return;
    ObjectRef<TabFrame> self(this);
    items = MakeItems<FrameItem>(frameItem, panelFrame, configs->frames, "Frame",
                                 [self](const FrameAvatarConfig& c) {
                                     if (auto* tab = self.Get()) tab->OnChangeAvatar(c);
                                 });
    ShowChosen(StoredFrame());
}

void TabFrame::OnChangeAvatar(const FrameAvatarConfig& config) {
    // The profile keeps the frame id as text, the same form ShowChosen compares with.
    UserProfile::Instance().ChangeFrame(std::to_string(config.id));
    if (imgFrame) imgFrame->picture = config.spr;
    ShowChosen(std::to_string(config.id));
}

void TabFrame::ShowChosen(const std::string& id) {
    // The comparison is between texts: id 3 matches "3" but not "03".
    for (FrameItem* item : items) item->ShowSelected(std::to_string(item->config.id) == id);
}

// --- ProfileDialogs ---

void ProfileDialogs::Bind(PrefabBinder& b) {
    DialogCommon::BindBase(b, *this);
    b.Field("inputNickname", inputNickname, false);
    b.Field("tabBase", tabBase, false);
    b.Field("infoView", infoView, false);
    b.Field("imgFrame", imgFrame, false);
    b.Operation("ClickOk", [this] { ClickOk(); });
}

void ProfileDialogs::OnShow(std::any newData, std::function<void()> callback) {
    BaseDialog::OnShow(std::move(newData), std::move(callback));
    if (inputNickname) {
        UserDatas* user = UserDatas::Instance();
        inputNickname->SetText(user ? user->info.nickname : "");
        inputNickname->placeholder = DialogCommon::Text("UI_profile_nickname_hint");
    }
    ParseData();
}

// The shared views are assigned before ShowStored, which draws through them and skips a null one.
// The tab strip is initialised last, when the pages already have their views.
void ProfileDialogs::ParseData() {
    if (!tabBase) return;
    std::vector<TabAvatar*> avatars;
    std::vector<TabFrame*> frames;
    tabBase->node().GetComponentsInChildren<TabAvatar>(avatars, true);
    tabBase->node().GetComponentsInChildren<TabFrame>(frames, true);
    for (TabAvatar* tab : avatars) {
        tab->infoView = infoView;
        tab->ShowStored();
    }
    for (TabFrame* tab : frames) {
        tab->imgFrame = imgFrame;
        tab->ShowStored();
    }
    tabBase->Init();
}

// Cuts whole space sequences of one, two or three bytes, so a multi-byte character is never split.
// For a two-byte no-break space, "Ann" and a plain space, begin goes from 0 to 2 and end from 6 to
// 5, which leaves "Ann".
std::string ProfileDialogs::Trim(const std::string& text) {
    auto spaceAt = [&](size_t at, bool fromEnd) -> size_t {
        // The width of a space ending (or starting) at `at`; 0 when there is none.
        static const std::string kSpaces[] = {" ", "\t", "\xC2\xA0", "\xE3\x80\x80"};
        for (const std::string& s : kSpaces) {
            // The size check comes first because `at - s.size()` is unsigned and would wrap near
            // the start of the text.
            if (fromEnd ? at >= s.size() && text.compare(at - s.size(), s.size(), s) == 0
                        : text.compare(at, s.size(), s) == 0)
                return s.size();
        }
        return 0;
    };
    size_t begin = 0, end = text.size();
    while (begin < end)
        if (size_t w = spaceAt(begin, false))
            begin += w;
        else
            break;
    // For a text of only spaces the first loop has already moved begin up to end, so this one
    // doesn't run and the result is empty.
    while (end > begin)
        if (size_t w = spaceAt(end, true))
            end -= w;
        else
            break;
    return text.substr(begin, end - begin);
}

void ProfileDialogs::ClickOk() {
    DialogCommon::PlayClick();
    // A missing input field counts as an empty name and is refused like one, with the dialog left
    // open.
    std::string name = Trim(inputNickname ? inputNickname->GetText() : "");
    if (name.empty()) {
        // A nameless player would show as a blank; the old name stays.
        DialogCommon::Tell("UI_profile_name_empty");
        return;
    }
    UserProfile::Instance().ChangeNickname(name);
    OnCloseDialog();
}

}  // namespace pantrova
