#pragma once
#include <string>

#include "platform/Behaviour.h"
#include "platform/Engine.h"
#include "platform/prefab/PrefabBinder.h"

namespace pantrova {

class Image;
class Text;
class TextInput;
class Toggle;

// The stack at a glance: tappable foods that bounce and click, a filling bar and clock,
// texts in the game's seven languages, a toggle, a text field and an animated face.
class DemoScene : public Behaviour, public Bindable {
public:
    static constexpr const char* kName = "demo";
    static constexpr const char* kPrefab = "GUI/Demo/DemoScene";
    static constexpr const char* kTapSound = "Sounds/Demo/pop";

    Image* fillBar = nullptr;
    Image* clock = nullptr;
    Text* counter = nullptr;
    Text* greeting = nullptr;
    Toggle* soundToggle = nullptr;
    TextInput* nameInput = nullptr;
    float barSeconds = 6.f;

    void Bind(PrefabBinder& b) override;
    void OnEnable() override;
    void OnDisable() override;
    void Update(float dt) override;

    void ItemTapped();
    int Taps() const { return taps_; }

private:
    float time_ = 0.f;
    int taps_ = 0;
    int toggleToken_ = 0;
    int inputToken_ = 0;
};

// One food of the demo: punches its scale and plays a sound when tapped.
class DemoItem : public Behaviour, public Bindable {
public:
    void Bind(PrefabBinder& b) override;
    void Click();
};

// Registers the behaviours with the prefab types and the "demo" scene with the engine.
void RegisterDemoScene(Engine& engine);

}  // namespace pantrova
