// The engine's own component types, by the names prefabs use.
#include "platform/AudioSource.h"
#include "platform/anim/AnimationPlayer.h"
#include "platform/prefab/PrefabReader.h"
#include "platform/prefab/TypeRegistry.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/FadeGroup.h"
#include "platform/widgets/GridLayout.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/ScrollView.h"
#include "platform/widgets/Text.h"
#include "platform/widgets/TextInput.h"
#include "platform/widgets/Toggle.h"

namespace pantrova {

// Gives each engine type a factory and a function that copies prefab fields into the new widget.
// PrefabReader leaves the target untouched when a field is absent or of the wrong type, so the
// widget's own defaults stand. Range checks come after a successful read and add an error without
// stopping the rest of the fields. It runs inside the registry's constructor, so it must use the
// reference it is given and not TypeRegistry::Instance().
void RegisterEngineTypes(TypeRegistry& registry) {
    registry.RegisterWidget<Image>("Image", [](Image& w, PrefabReader& r) {
        r.Read("picture", w.picture);
        r.Read("color", w.color);
        // Names must match exactly, case included. "Tiled" leaves w.type as it was and reports:
        // unknown value "Tiled" (expected one of Simple, Filled, Sliced).
        r.ReadEnum(
            "imageType", w.type,
            {{"Simple", ImageType::Simple}, {"Filled", ImageType::Filled}, {"Sliced", ImageType::Sliced}});
        r.ReadEnum("fillMethod", w.fillMethod,
                   {{"Horizontal", FillMethod::Horizontal},
                    {"Vertical", FillMethod::Vertical},
                    {"Radial360", FillMethod::Radial360}});
        r.ReadEnum("fillOrigin", w.fillOrigin,
                   {{"Left", FillOrigin::Left},
                    {"Right", FillOrigin::Right},
                    {"Bottom", FillOrigin::Bottom},
                    {"Top", FillOrigin::Top}});
        // The amount sits behind a getter and setter, so it is read into a local that starts from
        // the current value. Both 0 and 1 are accepted; 1.5 adds an error under "fillAmount".
        float fill = w.FillAmount();
        if (r.Read("fillAmount", fill)) {
            if (fill < 0.f || fill > 1.f) r.Error("fillAmount", "must be from 0 to 1");
            w.SetFillAmount(fill);
        }
        r.Read("fillClockwise", w.fillClockwise);
        r.Read("preserveAspect", w.preserveAspect);
        r.Read("raycastTarget", w.raycastTarget);
        r.Read("crop", w.crop);
        // Goes through a local list so that w.sliceBorder changes only when the whole list is
        // good. [8, 8, 8] fails on its count and [8, 8, 8, -1] on its sign; both leave the old
        // border in place. The count must be tested before border[3] is touched.
        std::vector<float> border;
        if (r.Read("sliceBorder", border)) {
            bool ok = border.size() == 4;
            for (float v : border) ok = ok && v >= 0.f;
            if (ok)
                w.sliceBorder = {border[0], border[1], border[2], border[3]};
            else
                r.Error("sliceBorder", "expected [left, top, right, bottom], none negative");
        }
        std::vector<std::string> sides;
        if (r.Read("extend", sides)) {
            for (const std::string& side : sides) {
                // Sides combine as bits, so order and repeats do not matter: ["left", "up",
                // "left"] sets the same bits as ["left", "up"]. An unknown side gives 0, which
                // adds an error but no bit, and the sides after it are still read.
                unsigned bit = side == "left"    ? Image::kLeft
                               : side == "up"    ? Image::kUp
                               : side == "right" ? Image::kRight
                               : side == "down"  ? Image::kDown
                                                 : 0u;
                if (!bit) r.Error("extend", "unknown side \"" + side + "\" (expected left, up, right, down)");
                // Bits are only added, so a prefab cannot clear a side that the widget already has
                // set.
                w.extendSides |= bit;
            }
        }
    });
    registry.RegisterWidget<Text>("Text", [](Text& w, PrefabReader& r) {
        r.Read("text", w.text);
        // The range is tested only when the field was really read, so a prefab without "fontSize"
        // raises no error. 512 passes and 0 does not.
        if (r.Read("fontSize", w.fontSize) && !(w.fontSize > 0.f && w.fontSize <= 512.f))
            r.Error("fontSize", "must be above 0 and at most 512");
        r.Read("color", w.color);
        r.ReadEnum("align", w.align,
                   {{"Left", TextAlign::Left}, {"Center", TextAlign::Center}, {"Right", TextAlign::Right}});
        r.ReadEnum("verticalAlign", w.verticalAlign,
                   {{"Top", TextVerticalAlign::Top},
                    {"Middle", TextVerticalAlign::Middle},
                    {"Bottom", TextVerticalAlign::Bottom}});
        r.Read("wrap", w.wrap);
        r.Read("bold", w.bold);
        r.Read("shrink", w.shrink);
        // 1 passes and 0 does not.
        if (r.Read("minFontScale", w.minFontScale) && !(w.minFontScale > 0.f && w.minFontScale <= 1.f))
            r.Error("minFontScale", "must be above 0 and at most 1");
    });
    registry.RegisterWidget<Button>("Button", [](Button& w, PrefabReader& r) {
        r.Read("operation", w.operation);
        r.Read("interactable", w.interactable);
        r.Read("pressedPicture", w.pressedPicture);
        r.Read("disabledPicture", w.disabledPicture);
        r.Read("sound", w.sound);
        r.Read("pressMotion", w.pressMotion);
    });
    registry.RegisterWidget<Toggle>("Toggle", [](Toggle& w, PrefabReader& r) {
        r.Read("graphic", w.graphic);
        r.Read("interactable", w.interactable);
        // The setter is called only when "isOn" was read, so a prefab without it keeps the
        // toggle's own state.
        bool on = w.IsOn();
        if (r.Read("isOn", on)) w.SetIsOnWithoutNotify(on);
    });
    registry.RegisterWidget<TextInput>("TextInput", [](TextInput& w, PrefabReader& r) {
        r.Read("placeholder", w.placeholder);
        // 0 is accepted; -1 adds an error.
        if (r.Read("characterLimit", w.characterLimit) && w.characterLimit < 0)
            r.Error("characterLimit", "cannot be negative");
        r.Read("interactable", w.interactable);
        if (r.Read("fontSize", w.fontSize) && !(w.fontSize > 0.f && w.fontSize <= 512.f))
            r.Error("fontSize", "must be above 0 and at most 512");
        r.Read("color", w.color);
        r.Read("placeholderColor", w.placeholderColor);
        // Read after characterLimit, so the prefab's limit is already in the widget when SetText
        // runs.
        std::string text;
        if (r.Read("text", text)) w.SetText(text);
    });
    registry.RegisterWidget<GridLayout>("GridLayout", [](GridLayout& w, PrefabReader& r) {
        r.Read("cellSize", w.cellSize);
        r.Read("spacing", w.spacing);
        r.Read("padding", w.padding);
        // The smallest accepted value is 1, so 0 adds an error as well as negative numbers.
        if (r.Read("columns", w.columns) && w.columns < 1) r.Error("columns", "must be at least 1");
        r.Read("centerRows", w.centerRows);
        r.Read("centerLastRow", w.centerLastRow);
    });
    registry.RegisterWidget<FadeGroup>("FadeGroup", [](FadeGroup& w, PrefabReader& r) {
        // Both ends of the range are allowed, unlike the font sizes, where 0 is an error.
        if (r.Read("alpha", w.alpha) && (w.alpha < 0.f || w.alpha > 1.f))
            r.Error("alpha", "must be from 0 to 1");
        r.Read("interactable", w.interactable);
    });
    registry.RegisterWidget<AudioSource>("AudioSource", [](AudioSource& w, PrefabReader& r) {
        // Clip and mute go through setters, so they are read into locals first, and a setter runs
        // only when its field was present and of the right type.
        std::string clip;
        if (r.Read("clip", clip)) w.SetClip(clip);
        r.Read("loop", w.loop);
        bool mute = false;
        if (r.Read("mute", mute)) w.SetMute(mute);
    });
    registry.RegisterWidget<ScrollView>("ScrollView", [](ScrollView& w, PrefabReader& r) {
        // The key in the prefab is "content" while the member is contentPath; renaming either one
        // must leave the key alone, or existing prefabs lose the field.
        r.Read("content", w.contentPath);
        r.Read("horizontal", w.horizontal);
        r.Read("vertical", w.vertical);
        r.Read("inertia", w.inertia);
        if (r.Read("decelerationRate", w.decelerationRate) &&
            (w.decelerationRate < 0.f || w.decelerationRate > 1.f))
            r.Error("decelerationRate", "must be from 0 to 1");
        // 0 is refused here, whereas decelerationRate above accepts it; 10 itself still passes.
        if (r.Read("elasticity", w.elasticity) && !(w.elasticity > 0.f && w.elasticity <= 10.f))
            r.Error("elasticity", "must be above 0 and at most 10 seconds");
        r.Read("clip", w.clip);
    });
    // Registered as a behaviour, so its entry has isBehaviour set and an empty read function. Code
    // that walks the registry must test read before calling it.
    registry.RegisterBehaviour<AnimationPlayer>("AnimationPlayer");
}

}  // namespace pantrova
