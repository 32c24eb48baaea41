#pragma once
#include <any>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "flow/BaseDialog.h"
#include "flow/BaseScene.h"
#include "platform/Event.h"
#include "platform/Math.h"
#include "platform/Singleton.h"

namespace pantrova {

// Switches scenes behind the fading loading image and keeps the stack of open dialogs.
// Dialogs are loaded by content path the first time they are asked for, cached by path for
// the life of the scene, and shown again from the cache afterwards.
class GameManager : public Singleton<GameManager> {
public:
    // Builds a dialog's node tree from its content path; null when there is none. The
    // application installs the prefab loader; tests may install their own.
    using DialogTemplateLoader = std::function<std::unique_ptr<Node>(const std::string& path)>;
    static void SetDialogTemplateLoader(DialogTemplateLoader loader);
    // The default: the prefab at that content path.
    static std::unique_ptr<Node> LoadPrefab(const std::string& path);

    void Init() override;
    void Awake() override;
    // Tells the ad mediation service when the app goes to the background and comes back.
    void Update(float dt) override;
    void OnDestroy() override;

    template <class T>
    T* OnShowDialog(const std::string& path, std::any data = {}, std::function<void()> callback = {}) {
        return dynamic_cast<T*>(ShowDialog(path, std::move(data), std::move(callback)));
    }
    BaseDialog* ShowDialog(const std::string& path, std::any data = {}, std::function<void()> callback = {});
    void OnHideDialog(BaseDialog* dialog);

    template <class T>
    void CloseDialog() {
        for (auto& d : baseDialogs)
            if (auto* t = dynamic_cast<T*>(d.Get())) {
                OnHideDialog(t);
                return;
            }
    }
    template <class T>
    bool IsDialog() const {
        for (auto& d : baseDialogs)
            if (dynamic_cast<T*>(d.Get())) return true;
        return false;
    }
    void CloseAllDialog();
    // The back action (Escape, a phone's back key): answers the message box as its "no",
    // else closes the top dialog as its close button would, else lets the scene use it
    // (the kitchen pauses, home asks whether to quit). False when nothing used it.
    bool OnBackAction();
    // Leaves the game; the application installs how (the window closes).
    static void SetQuitHandler(std::function<void()> handler);
    // Asked before the back key acts: true keeps it from doing anything (a guided step waits).
    static void SetBackGuard(std::function<bool()> guard);
    // False where nothing can leave the game (a web page is closed by its tab).
    static bool CanQuit();
    void Quit();
    BaseDialog* TopDialog() const;
    size_t OpenDialogCount() const { return baseDialogs.size(); }

    void setBaseScene(BaseScene* scene) { scene_ = scene; }
    BaseScene* GetScene() const { return scene_.Get(); }
    std::string GetCurrentScene() const;

    void OnLoadScene(const std::string& sceneName, std::any data = {}, std::function<void()> callback = {});
    bool IsLoadingScene() const { return isLoadingScene; }
    int AddCallbackLoadScene(std::function<void()> listener) {
        return callbackLoadScene.Add(std::move(listener));
    }
    void RemoveCallbackLoadScene(int token) { callbackLoadScene.Remove(token); }

    void LogMessage(const std::string& message);
    const std::string& Message() const { return message; }
    void ClearMessage() { message.clear(); }

    std::vector<ObjectRef<BaseDialog>> baseDialogs;
    std::map<std::string, ObjectRef<BaseDialog>> tempDialog;
    Event<> callbackLoadScene;
    bool isLoadingScene = false;
    Vec2 scrollPosition;
    std::string message;
    bool isLog = false;

private:
    static std::function<void()>& QuitHandler();
    static std::function<bool()>& BackGuard();
    Routine WaitLoadScene(std::string sceneName, std::function<void()> callback, bool fromStartUp);
    void PlaceDialog(BaseDialog* dialog);

    ObjectRef<BaseScene> scene_;
    int logSink_ = 0;
    bool wasInBackground_ = false;
};

}  // namespace pantrova
