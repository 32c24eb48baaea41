/*
 * Runs the demo scene: a prefab supplies the widgets, and the scene drives them from its clock and
 * from the player's input. The bound fields must be set before the scene is enabled, since the
 * widgets are used without a check. A tapped item plays its sound, reports to the DemoScene above
 * it in the node tree, and bounces.
 */
#include "DemoScene.h"

#include <cmath>

#include "platform/Audio.h"
#include "platform/LoaderUtility.h"
#include "platform/Log.h"
#include "platform/Services.h"
#include "platform/prefab/Prefab.h"
#include "platform/prefab/TypeRegistry.h"
#include "platform/tween/NodeTweens.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Text.h"
#include "platform/widgets/TextInput.h"
#include "platform/widgets/Toggle.h"

namespace pantrova {

void DemoScene::Bind(PrefabBinder& b) {
    b.Field("fillBar", fillBar);
    b.Field("clock", clock);
    b.Field("counter", counter);
    b.Field("greeting", greeting);
    b.Field("soundToggle", soundToggle);
    b.Field("nameInput", nameInput);
    b.Value("barSeconds", barSeconds);
}

// Keeps the token of each listener so that OnDisable can take it off again; without that pairing,
// enabling the scene twice would run each handler twice.
void DemoScene::OnEnable() {
    toggleToken_ = soundToggle->onValueChanged.Add([](bool on) {
        if (Audio* audio = Services::Get().audio) audio->SetEffectsMuted(!on);
    });
    inputToken_ = nameInput->onEndEdit.Add(
        [this](const std::string& name) { greeting->text = name.empty() ? "" : "Hello, " + name + "!"; });
}

void DemoScene::OnDisable() {
    soundToggle->onValueChanged.Remove(toggleToken_);
    nameInput->onEndEdit.Remove(inputToken_);
}

void DemoScene::Update(float dt) {
    // With barSeconds 6 and time_ 7.5 the cycle is 0.25, so the bar shows 0.4375 and the clock
    // 0.75. A length of zero or less skips the division and holds the bar full and the clock
    // empty.
    time_ += dt;
    float cycle = barSeconds > 0.f ? std::fmod(time_, barSeconds) / barSeconds : 1.f;
    fillBar->SetFillAmount(0.25f + 0.75f * cycle);
    clock->SetFillAmount(1.f - cycle);
}

void DemoScene::ItemTapped() {
    ++taps_;
    counter->text = std::to_string(taps_);
}

void DemoItem::Bind(PrefabBinder& b) {
    b.Operation("ClickItem", [this] { Click(); });
}

void DemoItem::Click() {
    if (Audio* audio = Services::Get().audio) audio->PlayEffect(DemoScene::kTapSound);
    // An item outside a DemoScene still sounds and bounces, but is not counted.
    if (auto* scene = GetNode()->GetComponentInParent<DemoScene>()) scene->ItemTapped();
    // A quick tap again restarts the punch from the rest scale.
    DoKill(GetNode(), true);
    GetNode()->localScale = {1.f, 1.f};
    DoPunchScale(GetNode(), {0.3f, 0.3f}, 0.35f, 6, 0.8f);
}

void RegisterDemoScene(Engine& engine) {
    auto& types = TypeRegistry::Instance();
    types.RegisterBehaviour<DemoScene>("DemoScene");
    types.RegisterBehaviour<DemoItem>("DemoItem");
    engine.RegisterScene(DemoScene::kName, [](Node& sceneRoot) {
        auto prefab = LoaderUtility::Instance().GetAsset<Prefab>(DemoScene::kPrefab);
        // A failed load leaves the scene root without the prefab's nodes, and the error goes to
        // the log.
        if (!prefab) {
            Log::Error(std::string("demo scene: cannot load ") + DemoScene::kPrefab);
            return;
        }
        prefab->Instantiate(&sceneRoot);
    });
}

}  // namespace pantrova
