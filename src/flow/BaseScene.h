#pragma once
#include <any>

#include "platform/Behaviour.h"
#include "platform/Node.h"
#include "platform/prefab/PrefabBinder.h"

namespace pantrova {

// The controller of a scene: tells the game manager where dialogs go and hears when the
// scene is ready (at the end of its first frame).
class BaseScene : public Behaviour, public Bindable {
public:
    void Bind(PrefabBinder& b) override;
    Node* dialog = nullptr;  // parent of the scene's dialogs
    std::any data;

    virtual void OnParseData() {}
    virtual void OnLoadScene() {}
    virtual void OnClear() {}
    // The back action (Escape, a phone's back key) with no dialog open; true when the scene
    // used it.
    virtual bool OnBackAction() { return false; }
    // The game went to the background (a call, another app, the screen locked).
    virtual void OnFocusLost() {}

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    Routine WaitFirstFrame();
};

}  // namespace pantrova
