#pragma once
#include <memory>
#include <string>

#include "platform/Json.h"
#include "platform/Node.h"

namespace pantrova {

// A node tree described in a JSON file and loaded by content path
// ("GUI/Demo/DemoScene" is content/GUI/Demo/DemoScene.json):
//
//   {"name": "Dialog", "size": [720, 1280], "anchor": [0, 0], "pivot": [0, 0],
//    "widgets": [{"type": "Image", "picture": "Art/UI/panel"}],
//    "behaviour": {"type": "PauseGameDialog", "fields": {"panel": "Panel"}, "values": {}},
//    "children": [{"name": "Panel", "prefab": "GUI/Commons/Panel", "position": [0, 40]}]}
//
// Node fields: name, position, size, pivot, anchor, scale ([x, y] or one number), rotation
// (degrees), active, layer, order, overrideSorting, stretch, widgets, behaviour, children,
// prefab. "stretch" ([x, y] or one number, 0 to 1) is how much of its parent's growth a node
// takes when the screen is taller or wider than 9:16: a full-screen ground says "stretch": 1
// and covers its parent on every shape; a bar across the screen says [1, 0]. "size" stays the
// size on the 9:16 screen, and the node's anchor still places it.
// A "prefab" entry grafts that file's tree here; the entry's other fields override it, and
// its named children override the grafted children of the same name.
// Widgets (fields as in their classes): Image (picture, color "#rrggbb[aa]", imageType
// Simple/Filled/Sliced, fillMethod, fillOrigin, fillAmount, fillClockwise, preserveAspect,
// sliceBorder, extend: the sides ["left", "up", "right", "down"] beyond which a picture that
// must keep its shape runs on, mirrored, to the screen's edge), Text, Button (operation, pressedPicture,
// disabledPicture, sound, pressMotion), Toggle (graphic, isOn), TextInput, GridLayout, FadeGroup,
// AudioSource; behaviours come from TypeRegistry.
//
// Every type, field, child path and operation is checked when the file loads; an error
// names the file, the node's path and the JSON pointer. A button's operation comes from the
// nearest behaviour above it, in this prefab or in the one that uses it. Load through
// LoaderUtility::Instance().GetAsset<Prefab>(path), then Instantiate under a parent.
class Prefab {
public:
    static std::shared_ptr<Prefab> LoadAsset(const std::string& text, const std::string& path);
    // Null when anything is wrong; `errors` lists all that was found.
    static std::unique_ptr<Prefab> Load(const std::string& text, const std::string& path, JsonErrors& errors);

    // Builds a bound copy detached from the world and attaches it as the last child of
    // `parent`, so Awake and OnEnable see a complete tree. Null (logged) on failure.
    Node* Instantiate(Node* parent) const;
    // A bound copy not yet attached anywhere. Buttons whose operation no behaviour of the
    // copy offers are bound to the behaviours on `parent` and above; without a parent, those
    // of a piece with no behaviour of its own stay open.
    std::unique_ptr<Node> Build(JsonErrors& errors, const Node* parent = nullptr) const;

    // Binds a tree copied with Node::Clone again: fields point into the copy, buttons call
    // the copy's behaviours, and behaviours that could not be copied are created anew.
    static bool Rebind(Node& root, JsonErrors& errors);

    const std::string& Path() const { return path_; }
    const Node& Template() const { return *template_; }

private:
    std::string path_;
    std::unique_ptr<Node> template_;
};

}  // namespace pantrova
