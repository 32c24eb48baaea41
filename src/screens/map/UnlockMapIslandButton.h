#pragma once
#include "platform/Behaviour.h"
#include "platform/prefab/PrefabBinder.h"

namespace pantrova {

class Button;
class Text;

// The reward chest at the end of a restaurant's island: "{keys won}/{keys of its rounds}",
// and once enough keys were ever won, a tap opens the island reward. A reward already taken
// shows an open chest and refuses taps.
class UnlockMapIslandButton : public Behaviour, public Bindable {
public:
    Text* txtKey = nullptr;
    Node* tranUpgrade = nullptr;
    Node* tranUnlock = nullptr;
    Node* tranTaken = nullptr;
    Button* button = nullptr;
    int idMap = 0;

    void Bind(PrefabBinder& b) override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    // Shows the key count and whether the reward is taken.
    void Refresh();
    void OnClick();

private:
    void Unsubscribe();
    int token_ = 0;
    bool subscribed_ = false;
    int64_t keyReceived_ = 0;
};

}  // namespace pantrova
