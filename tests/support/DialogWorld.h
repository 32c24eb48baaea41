#pragma once
#include <any>
#include <optional>
#include <string>

#include "data/GameDefine.h"
#include "data/UserDatas.h"
#include "data/UserProfile.h"
#include "flow/BaseDialog.h"
#include "flow/GameManager.h"
#include "flow/SceneName.h"
#include "support/GameWorld.h"
#include "support/TestAds.h"

namespace pantrova::test {

// The game from a cold start on the shipped content (from the save record `save`, a new
// player without one), stopped on the home scene, with the local ad service answering
// rewarded videos as `adOutcome` says.
struct DialogWorld : GameWorld {
    explicit DialogWorld(const std::string& adOutcome = "watched",
                         const std::optional<std::string>& save = std::nullopt)
        : testAds(adOutcome) {
        if (save) {
            store.SetText(GameDefine::USER_DATA, *save);
            store.Flush();
        }
        Start();
        reachedHome = ReachScene(SceneName::HOME);
    }
    ~DialogWorld() { engine.Clear(); }
    template <class T>
    T* Show(const std::string& path, std::any data = {}) {
        T* dialog = GameManager::Instance()->OnShowDialog<T>(path, std::move(data));
        engine.StepFrames(20);  // past the open animation
        return dialog;
    }
    // A tap on a button of an open dialog, by its path below the dialog's root.
    bool Tap(BaseDialog* dialog, const std::string& path) {
        Node* n = dialog ? dialog->node().Find(path) : nullptr;
        if (!n || !n->ActiveInHierarchy()) return false;
        engine.TapNode(n);
        return true;
    }
    int64_t Balance(BoosterType type) { return UserDatas::Instance()->Balance(type); }
    void SetBalance(BoosterType type, int64_t value) {
        int64_t now = Balance(type);
        if (value > now) UserProfile::Instance().AddBooster(type, value - now);
        if (value < now) UserProfile::Instance().UserBooster(type, now - value);
    }

    TestAds testAds;
    bool reachedHome = false;
};

}  // namespace pantrova::test
