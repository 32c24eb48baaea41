/*
 * Prepares an engine to run the game: it registers behaviour types by name, ties scene names to
 * prefabs, and builds the persistent nodes that hold the managers and overlays. Types have to be
 * registered before prefabs are loaded, because prefabs refer to their behaviours by name.
 * BuildManagers depends on its order of creation, both for managers that look for each other and
 * for overlays that draw over one another. LoadingLook stands apart from that path and puts a copy
 * of the loading scene's widgets into an engine of its own.
 */
#include "game/GameStartup.h"

#include "flow/DayWatcher.h"
#include "flow/FlowServiceUi.h"
#include "flow/GameManager.h"
#include "flow/HomeScene.h"
#include "flow/Invoker.h"
#include "flow/JoinGameHelper.h"
#include "flow/LoadingManager.h"
#include "flow/LoadingScene.h"
#include "flow/MessageBox.h"
#include "flow/Notification.h"
#include "flow/SaveNotice.h"
#include "flow/SaveTicker.h"
#include "flow/SceneName.h"
#include "game/GameKitchenLinks.h"
#include "kitchen/GameScene.h"
#include "kitchen/KitchenTypes.h"
#include "platform/Engine.h"
#include "platform/LoaderUtility.h"
#include "platform/Log.h"
#include "platform/Resources.h"
#include "platform/prefab/Prefab.h"
#include "platform/prefab/TypeRegistry.h"
#include "platform/widgets/Button.h"
#include "screens/achievements/AchievementTypes.h"
#include "screens/dialogs/ScreenTypes.h"
#include "screens/home/HomeTypes.h"
#include "screens/leaderboard/LeaderboardDialog.h"
#include "screens/map/MapTypes.h"
#include "screens/profile/ProfileTypes.h"
#include "screens/settings/SettingTypes.h"
#include "screens/tutorial/TutorialTypes.h"
#include "services/ads/AdsManager.h"
#include "services/analytics/RemoteServicesManager.h"
#include "services/bundle/AssetBundleHelper.h"
#include "services/leaderboard/LeaderboardManager.h"
#include "services/localization/LanguageItem.h"
#include "services/localization/LanguageManager.h"
#include "services/network/NetworkHelper.h"
#include "services/sound/SoundManager.h"

namespace pantrova::GameStartup {
namespace {

// The strings are the names prefabs use for these behaviours, so renaming a class must leave its
// string as it is unless the prefabs change too.
void RegisterFlowTypes(TypeRegistry& r) {
    r.RegisterBehaviour<LoadingScene>("LoadingScene");
    r.RegisterBehaviour<HomeScene>("HomeScene");
    r.RegisterBehaviour<GameScene>("GameScene");
    r.RegisterBehaviour<LoadingManager>("LoadingManager");
    r.RegisterBehaviour<MessageBox>("MessageBox");
    r.RegisterBehaviour<Notification>("Notification");
    r.RegisterBehaviour<LanguageItem>("LanguageItem");
    r.RegisterBehaviour<LeaderboardDialog>("LeaderboardDialog");
}

// A missing prefab is logged and gives null instead of stopping start-up; the callers here ignore
// the result and carry on without that scene content or overlay.
Node* AddPrefab(Node* parent, const std::string& path) {
    auto prefab = LoaderUtility::Instance().GetAsset<Prefab>(path);
    if (!prefab) {
        Log::Error("The start-up prefab " + path + " could not be loaded.");
        return nullptr;
    }
    return prefab->Instantiate(parent);
}

}  // namespace

void RegisterGameTypes() {
    // LoadingLook calls this as well, so it can run more than once in a process; the flag lets
    // only the first call register anything.
    static bool done = false;
    if (done) return;
    done = true;
    auto& r = TypeRegistry::Instance();
    RegisterFlowTypes(r);
    RegisterKitchenTypes();
    RegisterScreenTypes();
    RegisterMapTypes();
    RegisterHomeTypes();
    RegisterTutorialTypes();
    RegisterAchievementTypes();
    RegisterSettingTypes();
    RegisterProfileTypes();
}

void RegisterScenes(Engine& engine) {
    for (const char* name : {SceneName::LOADING, SceneName::HOME, SceneName::GAME}) {
        // The path comes from the scene name, so a new scene needs an entry in this list and a
        // prefab of the same name under Scenes/.
        std::string path = std::string("Scenes/") + name;
        // The path is captured by value because the builder outlives this loop's string; a
        // reference would dangle by the time the scene is built.
        engine.RegisterScene(name, [path](Node& root) { AddPrefab(&root, path); });
    }
}

// Call it once per engine, after RegisterGameTypes: a second call would add a second set of
// managers and overlays. The returned node stays part of the persistent tree.
Node* BuildManagers(Engine& engine) {
    // Static, so the pointer given to Install stays valid after this function returns.
    static FlowServiceUi ui;
    ServiceUi::Install(&ui);
    GameKitchenLinks::Install();
    // GameManager is created further down, so the handler checks that it exists on each back press
    // and answers false when it does not.
    engine.SetBackHandler(
        [] { return GameManager::HasInstance() && GameManager::Instance()->OnBackAction(); });
    Node* common = engine.PersistentRoot().CreateChild("DontDestroyCommon");
    // Full screen on every shape, so the overlays below lay out against the screen.
    common->size = Engine::kDesignSize;
    common->stretch = {1.f, 1.f};
    // Fitted before any child is added, so the overlays attached below meet a parent that already
    // has the root's current growth.
    common->FitTo(engine.PersistentRoot().Growth());
    common->anchor = {0.f, 0.f};
    common->pivot = {0.f, 0.f};
    common->CreateChild("GameManager")->AddComponent<GameManager>();
    common->CreateChild("SaveTicker")->AddComponent<SaveTicker>();
    common->CreateChild("DayWatcher")->AddComponent<DayWatcher>();
    common->CreateChild("SaveNotice")->AddComponent<SaveNotice>();
    common->CreateChild("SoundManager")->AddComponent<SoundManager>();
    // Buttons reach the sound manager only through this callback. The lookup happens at each cue,
    // so a press while no SoundManager exists is simply silent.
    Button::SetCuePlayer([](const std::string& path) {
        if (auto* sound = SoundManager::Instance()) sound->Play(path);
    });
    common->CreateChild("LanguageManager")->AddComponent<LanguageManager>();
    common->CreateChild("JoinGameHelper")->AddComponent<JoinGameHelper>();
    common->CreateChild("Invoker")->AddComponent<Invoker>();
    // Each asks for the one before it when it starts.
    common->CreateChild("NetworkHelper")->AddComponent<NetworkHelper>();
    common->CreateChild("RemoteServicesManager")->AddComponent<RemoteServicesManager>();
    common->CreateChild("AdsManager")->AddComponent<AdsManager>();
    common->CreateChild("LeaderboardManager")->AddComponent<LeaderboardManager>();
    // Opens the kitchen tables' bundle; the loading scene waits for it.
    common->CreateChild("AssetBundleHelper")->AddComponent<AssetBundleHelper>();
    // The tutorial overlay places itself just above what it highlights.
    AddPrefab(common, "GUI/Commons/Tutorial");
    // Overlays draw above every dialog, in this order.
    AddPrefab(common, "GUI/Commons/Loading");
    AddPrefab(common, "GUI/Commons/MessageBox");
    AddPrefab(common, "GUI/Commons/Notification");
    return common;
}

// Reads the prefab text from the resources passed in, not through LoaderUtility as AddPrefab does.
// Null means the text could not be read or parsed, so the caller must be ready to go without this
// look.
std::unique_ptr<Engine> LoadingLook(const Resources& resources) {
    RegisterGameTypes();  // the prefab names its behaviours
    const std::string path = std::string("Scenes/") + SceneName::LOADING;
    auto text = resources.ReadText(path);
    if (!text) return nullptr;
    JsonErrors errors(path);
    auto prefab = Prefab::Load(*text, path, errors);
    if (!prefab) return nullptr;
    // The prefab's own tree holds its widgets and only names its behaviours: nothing of the
    // game runs in this engine, and it draws no differently from the game's.
    auto look = std::make_unique<Engine>(0);
    // The template belongs to the prefab, which goes away when this function returns, so the
    // engine gets its own copy of the tree.
    look->SceneRoot().AddChild(prefab->Template().Clone());
    return look;
}

}  // namespace pantrova::GameStartup
