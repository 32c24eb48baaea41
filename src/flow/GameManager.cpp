/*
 * Opens and closes dialogs, routes the back action and carries out scene changes. An opened dialog
 * is held twice by reference: in the open list, which it leaves when it is hidden, and in the path
 * cache, which keeps it for the next request. A scene change raises isLoadingScene, covers the
 * screen, empties both containers, tells the old scene to clear and then loads the new one in a
 * routine; the flag drops only after the load's callback. While it is up, further scene requests
 * and the back action are refused.
 */
#include "flow/GameManager.h"

#include <algorithm>

#include "flow/LoadingManager.h"
#include "flow/MessageBox.h"
#include "flow/SceneName.h"
#include "platform/Device.h"
#include "platform/Engine.h"
#include "platform/LoaderUtility.h"
#include "platform/Log.h"
#include "platform/Services.h"
#include "platform/prefab/Prefab.h"
#include "services/ads/AdsManager.h"

namespace pantrova {
namespace {
// A function's own static is built on first use, so a loader can be installed before a manager
// exists. While it is empty, ShowDialog uses LoadPrefab.
GameManager::DialogTemplateLoader& TemplateLoader() {
    static GameManager::DialogTemplateLoader loader;
    return loader;
}
// The debug log is for developers on a device; keep it from growing without bound.
constexpr size_t kMaxLogChars = 64 * 1024;
}  // namespace

std::unique_ptr<Node> GameManager::LoadPrefab(const std::string& path) {
    auto prefab = LoaderUtility::Instance().GetAsset<Prefab>(path);
    if (!prefab) return nullptr;
    JsonErrors errors(path);
    auto tree = prefab->Build(errors);
    // Only a failed build logs its details here; ShowDialog reports any null tree with its path.
    if (!tree) Log::Error(errors.Joined());
    return tree;
}

void GameManager::SetDialogTemplateLoader(DialogTemplateLoader loader) {
    TemplateLoader() = std::move(loader);
}

void GameManager::Awake() {
    Singleton<GameManager>::Awake();
    // A duplicate must not add a second sink; its logSink_ stays 0, so OnDestroy has nothing to
    // remove.
    if (IsDuplicate()) return;
    logSink_ = Log::AddSink([this](LogLevel, const std::string& line) { LogMessage(line); });
}

void GameManager::OnDestroy() {
    // The sink holds a bare pointer to this object, so it has to go before the object does.
    if (logSink_) Log::RemoveSink(logSink_);
    logSink_ = 0;
    Singleton<GameManager>::OnDestroy();
}

void GameManager::Init() {
    baseDialogs.clear();
    tempDialog.clear();
    if (auto* device = Services::Get().device) {
        device->SetNeverSleep(true);
        device->SetTargetFrameRate(60);
        device->SetRunInBackground(true);
    }
}

void GameManager::Update(float) {
    bool background = Engine::Get().InBackground();
    // Only a change of state passes. The ads manager hears both directions, the scene only the
    // move to the background.
    if (background == wasInBackground_) return;
    wasInBackground_ = background;
    if (AdsManager::HasInstance()) AdsManager::Instance()->OnApplicationPause(background);
    // A scene mid-change has nothing to pause yet.
    if (background && !isLoadingScene)
        if (auto* scene = GetScene()) scene->OnFocusLost();
}

// A cached dialog comes back inactive after its close, so its node is switched on and its
// placement reset before OnShow starts the animation. Moving it to the end puts it after its
// siblings.
void GameManager::PlaceDialog(BaseDialog* dialog) {
    Node& n = dialog->node();
    n.SetActive(true);
    n.localScale = {1.f, 1.f};
    n.localPosition = {0.f, 0.f};
    n.SetAsLastSibling();
}

BaseDialog* GameManager::ShowDialog(const std::string& path, std::any data, std::function<void()> callback) {
    auto cached = tempDialog.find(path);
    if (cached != tempDialog.end()) {
        if (BaseDialog* dialog = cached->second.Get()) {
            PlaceDialog(dialog);
            dialog->OnShow(std::move(data), std::move(callback));
            baseDialogs.emplace_back(dialog);
            return dialog;
        }
        tempDialog.erase(cached);  // its node went with something else; load it again
    }
    std::unique_ptr<Node> tree = TemplateLoader() ? TemplateLoader()(path) : LoadPrefab(path);
    if (!tree) {
        Log::Error("CAN NOT LOAD DATA BY PATH: " + path);
        return nullptr;
    }
    BaseScene* scene = GetScene();
    Node* parent = scene && scene->dialog ? scene->dialog : (scene ? scene->GetNode() : nullptr);
    if (!parent) parent = &Engine::Get().SceneRoot();
    tree->SetActive(false);  // OnShow runs on a placed, active dialog
    tree->FitTo(parent->Growth());
    Node* node = parent->AddChild(std::move(tree));
    BaseDialog* dialog = node->GetComponent<BaseDialog>();
    if (!dialog) {
        Log::Error("The dialog at " + path + " has no dialog behaviour on its root node.");
        // The tree already belongs to the parent, so returning is not enough to get rid of it. It
        // was not yet listed or cached, so the next request loads it again.
        node->Destroy();
        return nullptr;
    }
    PlaceDialog(dialog);
    dialog->OnShow(std::move(data), std::move(callback));
    baseDialogs.emplace_back(dialog);
    tempDialog[path] = dialog;
    return dialog;
}

void GameManager::OnHideDialog(BaseDialog* dialog) {
    if (!dialog) return;
    // OnHide is virtual and may change the list, so the entry is looked up only afterwards. The
    // path cache keeps its reference.
    dialog->OnHide();
    auto it =
        std::find_if(baseDialogs.begin(), baseDialogs.end(), [dialog](auto& d) { return d.Get() == dialog; });
    if (it != baseDialogs.end()) baseDialogs.erase(it);
}

void GameManager::CloseAllDialog() {
    // Closing a dialog erases it from baseDialogs through OnHideDialog, which would break a loop
    // over the list itself.
    auto copy = baseDialogs;
    for (auto& d : copy)
        if (auto* dialog = d.Get()) dialog->OnCloseDialog();
}

BaseDialog* GameManager::TopDialog() const {
    for (auto it = baseDialogs.rbegin(); it != baseDialogs.rend(); ++it)
        if (auto* d = it->Get(); d && d->GetNode()->ActiveInHierarchy()) return d;
    return nullptr;
}

bool GameManager::OnBackAction() {
    if (isLoadingScene) return false;
    // The message box sits above every dialog: back answers it first, as its "no".
    if (auto* box = MessageBox::Instance(); box && box->IsShown()) {
        box->OnClickCancel();
        return true;
    }
    if (BackGuard() && BackGuard()()) return true;
    BaseDialog* top = TopDialog();
    if (top) {
        // A press during the animation is used up without closing, so it does not fall through to
        // the scene. OnHideDialog unlists a dialog as its close begins, so a dialog on its way out
        // does not hold back the one below.
        if (!top->IsAnimating()) top->ClickCloseDialog();
        return true;
    }
    auto* scene = GetScene();
    return scene && scene->OnBackAction();
}

std::function<bool()>& GameManager::BackGuard() {
    static std::function<bool()> guard;
    return guard;
}

void GameManager::SetBackGuard(std::function<bool()> guard) {
    BackGuard() = std::move(guard);
}

void GameManager::SetQuitHandler(std::function<void()> handler) {
    QuitHandler() = std::move(handler);
}

bool GameManager::CanQuit() {
    return static_cast<bool>(QuitHandler());
}

void GameManager::Quit() {
    if (QuitHandler()) QuitHandler()();
}

std::function<void()>& GameManager::QuitHandler() {
    static std::function<void()> handler;
    return handler;
}

std::string GameManager::GetCurrentScene() const {
    return Engine::Get().ActiveSceneName();
}

void GameManager::OnLoadScene(const std::string& sceneName, std::any, std::function<void()> callback) {
    // A request made during a change is dropped together with its callback.
    if (isLoadingScene) return;
    isLoadingScene = true;
    callbackLoadScene.Invoke();
    // The loading scene is drawn in the fade's own colour, so leaving it needs no fade in and no
    // pause: the cover goes up at once and the home screen shows a short fade after it loads.
    bool fromStartUp = Engine::Get().ActiveSceneName() == SceneName::LOADING;
    ObjectRef<GameManager> self(this);
    auto afterFadeIn = [self, sceneName, callback, fromStartUp]() {
        GameManager* gm = self.Get();
        if (!gm) return;
        // These dialogs belong to the scene being left; a stale path entry must not be offered to
        // the next one.
        gm->baseDialogs.clear();
        gm->tempDialog.clear();
        if (auto* scene = gm->GetScene()) scene->OnClear();
        gm->StartRoutine(gm->WaitLoadScene(sceneName, callback, fromStartUp));
    };
    auto* loading = LoadingManager::Instance();
    if (loading && fromStartUp) loading->Cover();
    if (loading && !fromStartUp) {
        loading->LoadScene(true, afterFadeIn);
    } else {
        afterFadeIn();
    }
}

// The name and callback are taken by value because the routine outlives the lambda that starts it;
// references would dangle after the first wait.
Routine GameManager::WaitLoadScene(std::string sceneName, std::function<void()> callback, bool fromStartUp) {
    if (!fromStartUp) co_await WaitSeconds(0.2f);
    auto load = Engine::Get().LoadSceneAsync(sceneName);
    while (!load->isDone) co_await NextFrame();
    // Runs with the new scene loaded but isLoadingScene still set, so a scene change asked for
    // directly from the callback is refused.
    if (callback) callback();
    isLoadingScene = false;
    if (auto* loading = LoadingManager::Instance()) {
        loading->LoadScene(false, nullptr,
                           fromStartUp ? LoadingManager::kStartUpFadeSeconds : LoadingManager::kFadeSeconds);
        loading->ShowLoading(false, nullptr);
    }
}

void GameManager::LogMessage(const std::string& line) {
    message += line;
    message += '\n';
    // Drops down to the newest half of the limit, so that not every later line has to erase again.
    // At 65,600 characters the first 32,832 go and 32,768 stay; the cut may fall inside a line.
    if (message.size() > kMaxLogChars) message.erase(0, message.size() - kMaxLogChars / 2);
}

}  // namespace pantrova
