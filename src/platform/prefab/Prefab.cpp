/*
 * Loading turns prefab JSON into an unbound template tree, and each use clones that template and
 * binds the clone. While parsing, widgets become real components, but a behaviour is only noted in
 * a PrefabLink, which carries its type, fields and values over to the binding stage. Binding then
 * runs in a fixed order: create the behaviours, point their fields and read their values, and
 * connect the buttons to the operations gathered on the way. Problems are added to a shared
 * JsonErrors while work goes on, so one load can report several, and success is judged by whether
 * that list has grown.
 */
#include "platform/prefab/Prefab.h"

#include <algorithm>
#include <map>
#include <vector>

#include "platform/LoaderUtility.h"
#include "platform/Log.h"
#include "platform/prefab/PrefabBinder.h"
#include "platform/prefab/PrefabLink.h"
#include "platform/prefab/PrefabReader.h"
#include "platform/prefab/TypeRegistry.h"
#include "platform/widgets/Button.h"

namespace pantrova {
namespace {

// The root has depth 0 and the test is "greater than", so 65 levels pass and the 66th is refused.
// Each file starts again at 0, so a grafted tree does not use up the depth of the file that grafts
// it.
constexpr int kMaxDepth = 64;

// Prefabs being loaded right now, outermost first, to catch a prefab that contains itself.
std::vector<std::string>& LoadingStack() {
    // Prefab::Load pushes and pops the paths here and Builder::Graft reads them, which is how
    // nested loads, each with a Builder of its own, know about one another.
    static std::vector<std::string> stack;
    return stack;
}

std::string JoinPath(const std::string& parent, const std::string& name) {
    return parent.empty() ? name : parent + "/" + name;
}

class Builder {
public:
    // The error list is held by reference and must outlive the builder.
    Builder(const std::string& file, JsonErrors& errors) : file_(file), errors_(errors) {}

    // `into` is a node of a grafted prefab that this entry overrides, or null for a new node.
    std::unique_ptr<Node> BuildNode(const Json& j, const std::string& ptr, const std::string& parentPath,
                                    int depth, Node* into = nullptr) {
        if (!j.is_object()) {
            errors_.SetRecord(parentPath.empty() ? "" : "below node '" + parentPath + "'");
            errors_.Add(ptr, "expected a node object, found " + json_detail::TypeName(j));
            return nullptr;
        }
        if (depth > kMaxDepth) {
            errors_.SetRecord("below node '" + parentPath + "'");
            errors_.Add(ptr, "nodes nested deeper than " + std::to_string(kMaxDepth));
            return nullptr;
        }
        PrefabReader r(j, ptr, errors_);
        std::string name;
        // The name is looked up by hand before the reader takes it, so that errors from the graft
        // below already carry a path. Without a usable name, an entry under "Dialog" is reported
        // as "Dialog/?".
        bool hasName = j.contains("name") && j["name"].is_string();
        if (hasName) name = j["name"].get<std::string>();
        std::string path = JoinPath(parentPath, hasName ? name : "?");
        errors_.SetRecord("node '" + path + "'");

        std::unique_ptr<Node> owned;
        Node* node = into;
        std::string ref;
        if (!into) {
            // A failed graft has added its error, so the load will fail anyway. The plain node
            // stands in so that the rest of the entry is still checked and its mistakes are
            // reported in the same run.
            if (r.Read("prefab", ref)) owned = Graft(ref, ptr);
            if (!owned) owned = std::make_unique<Node>("Node");
            node = owned.get();
        }
        // The slash is refused because it separates the names in a node path. An entry with a
        // "prefab" may leave its name out and keep the grafted root's, and an override already has
        // the name it was found by.
        if (r.Read("name", name)) {
            if (name.empty() || name.find('/') != std::string::npos)
                r.Error("name", "a node name must be non-empty and hold no '/'");
            node->SetName(name);
        } else if (!j.contains("name") && ref.empty() && !into) {
            errors_.Add(ptr + "/name", "missing field");
        }
        // Worked out again from the node itself, since a graft may have supplied the name that was
        // "?" above.
        path = JoinPath(parentPath, node->Name());
        errors_.SetRecord("node '" + path + "'");

        // These reads write straight into the node, so on a graft or an override they replace the
        // values it brought along.
        r.Read("position", node->localPosition);
        r.Read("size", node->size);
        r.Read("pivot", node->pivot);
        r.Read("anchor", node->anchor);
        r.Read("mirrored", node->mirrored);
        if (r.Read("stretch", node->stretch) && (node->stretch.x < 0.f || node->stretch.x > 1.f ||
                                                 node->stretch.y < 0.f || node->stretch.y > 1.f))
            r.Error("stretch", "a stretch runs from 0 to 1");
        r.Read("scale", node->localScale);
        r.Read("rotation", node->rotation);
        // Goes through a local because the state is changed by SetActive and not by writing a
        // field.
        bool active = node->ActiveSelf();
        if (r.Read("active", active)) node->SetActive(active);
        r.Read("layer", node->sortingLayer);
        r.Read("order", node->sortingOrder);
        r.Read("overrideSorting", node->overrideSorting);
        if (node->size.x < 0.f || node->size.y < 0.f) r.Error("size", "a size cannot be negative");

        if (j.contains("widgets")) ReadWidgets(j["widgets"], ptr + "/widgets", *node, r);
        // Skip marks keys that are handled outside this reader, so that ReportUnknown does not
        // take them for misspellings. The report has to come before the children are built,
        // because each child changes the record that errors are filed under.
        r.Skip("widgets");
        if (j.contains("behaviour")) ReadBehaviour(j["behaviour"], ptr + "/behaviour", *node);
        r.Skip("behaviour");
        r.Skip("children");
        r.ReportUnknown();

        if (j.contains("children")) {
            const Json& kids = j["children"];
            if (!kids.is_array()) {
                errors_.Add(ptr + "/children", "expected a list, found " + json_detail::TypeName(kids));
            } else {
                for (size_t i = 0; i < kids.size(); ++i) {
                    std::string cptr = ptr + "/children/" + std::to_string(i);
                    // A named entry without its own prefab overrides the grafted child of that name.
                    Node* existing = nullptr;
                    // Overriding applies only inside a grafted tree. In a node written out in
                    // full, two entries with the same name become two separate children, and an
                    // entry with its own "prefab" is added as a new child even if the name is
                    // taken.
                    if ((!ref.empty() || into) && kids[i].is_object() && !kids[i].contains("prefab") &&
                        kids[i].contains("name") && kids[i]["name"].is_string())
                        existing = node->Find(kids[i]["name"].get<std::string>());
                    // A match that is not a direct child is dropped, and the entry then makes a
                    // new child here instead of changing a node elsewhere in the tree.
                    if (existing && existing->Parent() != node) existing = nullptr;
                    auto child = BuildNode(kids[i], cptr, path, depth + 1, existing);
                    // Null also means that an existing child was overridden in place. It already
                    // belongs to this node, so there is nothing to add.
                    if (child) node->AddChild(std::move(child));
                }
            }
        }
        return owned;
    }

private:
    std::unique_ptr<Node> Graft(const std::string& ref, const std::string& ptr) {
        auto& stack = LoadingStack();
        // This must come before GetAsset, which would otherwise load the same files round and
        // round. If A grafts B and B grafts A, the stack is [A, B] when A is asked for again, and
        // the message reads "A -> B -> A". References are compared as plain text with the paths
        // given to Load.
        if (std::find(stack.begin(), stack.end(), ref) != stack.end()) {
            std::string chain;
            for (auto& s : stack) chain += s + " -> ";
            errors_.Add(ptr + "/prefab", "prefab '" + ref + "' contains itself (" + chain + ref + ")");
            return nullptr;
        }
        auto child = LoaderUtility::Instance().GetAsset<Prefab>(ref);
        if (!child) {
            errors_.Add(ptr + "/prefab", "child prefab '" + ref + "' is missing or broken");
            return nullptr;
        }
        // A copy, because the overrides that follow must not reach the template other users share.
        // It is the unbound template, so its PrefabLinks come along and are bound later as part of
        // the outer tree.
        return child->Template().Clone();
    }

    // A bad entry is reported and passed over, and the remaining ones are still read.
    void ReadWidgets(const Json& list, const std::string& ptr, Node& node, PrefabReader& r) {
        if (!list.is_array()) {
            r.Error("widgets", "expected a list, found " + json_detail::TypeName(list));
            return;
        }
        auto& registry = TypeRegistry::Instance();
        for (size_t i = 0; i < list.size(); ++i) {
            std::string wptr = ptr + "/" + std::to_string(i);
            const Json& w = list[i];
            if (!w.is_object() || !w.contains("type") || !w["type"].is_string()) {
                errors_.Add(wptr, "a widget needs an object with a \"type\" text");
                continue;
            }
            std::string type = w["type"].get<std::string>();
            const TypeRegistry::Entry* entry = registry.Find(type);
            if (!entry) {
                errors_.Add(wptr + "/type", "unknown type '" + type + "'");
                continue;
            }
            if (entry->isBehaviour) {
                errors_.Add(wptr + "/type", "'" + type + "' is a behaviour; name it under \"behaviour\"");
                continue;
            }
            // A widget the grafted prefab already has takes these fields as overrides.
            Component* target = nullptr;
            // The search also sees widgets attached by earlier entries of this list, so two
            // entries of one type write to the same component, the later fields over the earlier.
            for (auto& c : node.Components())
                if (registry.NameOf(*c) == type) target = c.get();
            if (!target) target = node.AttachComponent(entry->create());
            PrefabReader wr(w, wptr, errors_);
            wr.Skip("type");
            // A type without a read function accepts no fields, and whatever stands beside "type"
            // is left for ReportUnknown.
            if (entry->read) entry->read(*target, wr);
            wr.ReportUnknown();
        }
    }

    // Creates no behaviour. It records what the file asks for, and CreateBehaviours acts on that
    // in each bound copy.
    void ReadBehaviour(const Json& b, const std::string& ptr, Node& node) {
        if (!b.is_object()) {
            errors_.Add(ptr, "expected an object with a \"type\", found " + json_detail::TypeName(b));
            return;
        }
        PrefabReader r(b, ptr, errors_);
        std::string type;
        if (!r.Read("type", type)) {
            if (!b.contains("type")) errors_.Add(ptr + "/type", "missing field");
            return;
        }
        const TypeRegistry::Entry* entry = TypeRegistry::Instance().Find(type);
        if (!entry) {
            errors_.Add(ptr + "/type", "unknown type '" + type + "'");
            return;
        }
        if (!entry->isBehaviour) {
            errors_.Add(ptr + "/type", "'" + type + "' is a widget; list it under \"widgets\"");
            return;
        }
        PrefabLink* link = nullptr;
        // A link of the same type from a graft is extended. Another type gets a link of its own,
        // so the node ends up with both behaviours.
        for (auto& c : node.Components())
            if (auto* l = c->AsPrefabLink(); l && l->behaviourType == type) link = l;
        if (!link) {
            link = node.AddComponent<PrefabLink>();
            link->behaviourType = type;
        }
        // Binding errors use this pointer, so after an override they point at the overriding
        // entry.
        link->file = file_;
        link->pointer = ptr;
        std::map<std::string, std::string> fields;
        // Merged key by key: a graft with "panel" bound to "Panel" and an entry binding "title"
        // give both fields, while an entry that names "panel" again replaces that path. Values
        // below merge the same way, each one replaced whole.
        if (r.Read("fields", fields))
            for (auto& [k, v] : fields) link->fields[k] = v;
        if (b.contains("values")) {
            if (!b["values"].is_object())
                errors_.Add(ptr + "/values",
                            "expected an object, found " + json_detail::TypeName(b["values"]));
            else
                for (auto it = b["values"].begin(); it != b["values"].end(); ++it)
                    link->values[it.key()] = it.value();
        }
        r.Skip("values");
        r.ReportUnknown();
    }

    std::string file_;
    JsonErrors& errors_;
};

struct BoundOperations {
    // Tested before an operation is called, since the function may capture the behaviour's bare
    // address.
    ObjectRef<Component> owner;
    std::map<std::string, std::function<void()>> operations;
};

// Visits a node before its children. `fn` may attach components, but it must not change child
// lists, because the loops over the ancestors' children are still running.
void Walk(Node& node, const std::function<void(Node&)>& fn) {
    fn(node);
    for (auto& ch : node.Children()) Walk(*ch, fn);
}

// Operations offered by the behaviours on `node`, for buttons of a tree placed below it.
void CollectOperations(const Node& node, std::vector<BoundOperations>& out) {
    // Bind is called again here on behaviours that are already in use, so it must be repeatable.
    // Only the operations are taken; the field and value slots are dropped without being applied,
    // which leaves the behaviour as it was.
    for (auto& c : node.Components())
        if (auto* bindable = dynamic_cast<Bindable*>(c.get())) {
            PrefabBinder binder;
            bindable->Bind(binder);
            out.push_back({ObjectRef<Component>(c.get()), binder.TakeOperations()});
        }
}

using OperationsByNode = std::map<const Node*, std::vector<BoundOperations>>;

// A behaviour a prefab names on a node, made or found, waiting for its fields.
struct Pending {
    Node* node;
    PrefabLink* link;
    Component* behaviour;
    // Lets a rebind tell a behaviour it has just made, which still needs its values, from one that
    // has been in play.
    bool created;
};

// Every behaviour of the tree exists before any field is bound, so a field may name a
// behaviour on a child. A behaviour already on the node (a rebind) is reused.
std::vector<Pending> CreateBehaviours(Node& root, JsonErrors& errors) {
    auto& registry = TypeRegistry::Instance();
    std::vector<Pending> pending;
    Walk(root, [&](Node& node) {
        // Gathered first, because AttachComponent below adds to the component list that this loop
        // runs over.
        std::vector<PrefabLink*> links;
        for (auto& c : node.Components())
            if (auto* l = c->AsPrefabLink()) links.push_back(l);
        // Pairs links and behaviours one to one: a behaviour taken by one link is not offered to
        // the next link of the same type.
        std::vector<Component*> claimed;
        for (PrefabLink* link : links) {
            errors.SetRecordLater([n = &node] { return "node '" + n->Path() + "'"; });
            Component* behaviour = nullptr;
            for (auto& c : node.Components())
                if (registry.NameOf(*c) == link->behaviourType &&
                    std::find(claimed.begin(), claimed.end(), c.get()) == claimed.end()) {
                    behaviour = c.get();
                    break;
                }
            bool created = false;
            if (!behaviour) {
                const TypeRegistry::Entry* entry = registry.Find(link->behaviourType);
                if (!entry) {
                    errors.Add(link->pointer + "/type", "unknown type '" + link->behaviourType + "'");
                    continue;
                }
                behaviour = node.AttachComponent(entry->create());
                created = true;
            }
            claimed.push_back(behaviour);
            pending.push_back({&node, link, behaviour, created});
        }
    });
    return pending;
}

// Points each named field at its child; a required field left unnamed is an error.
void BindFields(const Pending& p, PrefabBinder& binder, JsonErrors& errors) {
    const PrefabLink& link = *p.link;
    const std::string& where = link.pointer;
    for (auto& [name, childPath] : link.fields) {
        auto slot = binder.Fields().find(name);
        if (slot == binder.Fields().end()) {
            errors.Add(where + "/fields/" + name, "'" + link.behaviourType + "' has no field '" + name + "'");
            continue;
        }
        Node* target = p.node->Find(childPath);
        if (!target) {
            errors.Add(where + "/fields/" + name, "bound child '" + childPath + "' not found");
            // Cleared so that a copied behaviour does not go on pointing into the tree it was
            // copied from.
            slot->second.assign(nullptr);
            continue;
        }
        if (!slot->second.assign(target)) {
            std::string typeName = TypeRegistry::Instance().NameOf(slot->second.type);
            errors.Add(where + "/fields/" + name,
                       "child '" + childPath + "' has no " +
                           (typeName.empty() ? "component of the field's type" : typeName));
        }
    }
    // Looks at whether the field was named, not whether it was found, so a bad child path is not
    // reported a second time as unbound.
    for (auto& [name, slot] : binder.Fields())
        if (slot.required && !link.fields.count(name))
            errors.Add(where + "/fields",
                       "field '" + name + "' of '" + link.behaviourType + "' is not bound");
}

// Reads the prefab's values into the behaviour.
void BindValues(const Pending& p, PrefabBinder& binder, JsonErrors& errors) {
    const PrefabLink& link = *p.link;
    const std::string& where = link.pointer;
    for (auto it = link.values.begin(); it != link.values.end(); ++it) {
        auto slot = binder.Values().find(it.key());
        if (slot == binder.Values().end()) {
            errors.Add(where + "/values/" + it.key(),
                       "'" + link.behaviourType + "' has no value '" + it.key() + "'");
            continue;
        }
        slot->second.read(it.value(), errors, where + "/values/" + it.key());
    }
}

// Binds one behaviour and keeps the operations it offers for the buttons below it. Values are
// read only into a new copy or a new behaviour: a rebind keeps what play has changed.
void BindBehaviour(const Pending& p, bool fresh, JsonErrors& errors, OperationsByNode& ops) {
    errors.SetRecordLater([n = p.node] { return "node '" + n->Path() + "'"; });
    auto* bindable = dynamic_cast<Bindable*>(p.behaviour);
    if (!bindable) {
        // A behaviour that is not Bindable is fine as long as the prefab asks nothing of it.
        if (!p.link->fields.empty() || !p.link->values.empty())
            errors.Add(p.link->pointer, "'" + p.link->behaviourType + "' has no bindable fields or values");
        return;
    }
    PrefabBinder binder;
    bindable->Bind(binder);
    BindFields(p, binder, errors);
    if (fresh || p.created) BindValues(p, binder, errors);
    // Taking the operations empties the binder, so this comes last. Behaviours on one node are
    // kept in the order they were bound, and the first to offer a name wins.
    ops[p.node].push_back({ObjectRef<Component>(p.behaviour), binder.TakeOperations()});
}

// Connects every button to the nearest behaviour above it that offers its operation: inside the
// tree first, then above `outer`.
void ConnectButtons(Node& root, const Node* outer, const OperationsByNode& ops, JsonErrors& errors) {
    Walk(root, [&](Node& node) {
        for (auto& c : node.Components()) {
            auto* button = c->AsButton();
            if (!button || button->operation.empty()) continue;
            std::function<void()> fn;
            ObjectRef<Component> owner;
            bool behaviourAbove = false;
            auto search = [&](const std::vector<BoundOperations>& list) {
                for (auto& bound : list) {
                    auto op = bound.operations.find(button->operation);
                    if (op != bound.operations.end()) {
                        fn = op->second;
                        owner = bound.owner;
                        return;
                    }
                }
            };
            // The search starts at the button's own node. For "Dialog/Panel/Close" it tries Close,
            // Panel and then Dialog, so an operation offered by both Panel and Dialog goes to
            // Panel's.
            for (const Node* n = &node; n && !fn; n = n->Parent()) {
                auto it = ops.find(n);
                if (it != ops.end()) {
                    behaviourAbove = true;
                    search(it->second);
                }
                // On a rebind the root may already hang in a larger tree. The nodes above it have
                // no entry in `ops` and are handled by the next loop.
                if (n == &root) break;
            }
            // Behaviours out here were not bound in this run, so their operations are asked for on
            // the spot.
            for (const Node* n = outer; n && !fn; n = n->Parent()) {
                std::vector<BoundOperations> list;
                CollectOperations(*n, list);
                search(list);
            }
            if (!fn && !outer && !behaviourAbove) continue;
            if (!fn) {
                errors.SetRecord("node '" + node.Path() + "'");
                errors.Add("", "unknown operation '" + button->operation +
                                   "': no behaviour above the button offers it");
                continue;
            }
            // The listener keeps its own copies, as `ops` is gone once BindTree returns. If the
            // owner no longer exists, a press does nothing.
            button->SetBoundListener([owner, fn]() {
                if (owner) fn();
            });
        }
    });
}

// Creates missing behaviours, binds their fields and values, then connects the buttons. A
// button with no behaviour above it inside its own prefab is a piece for other prefabs to use,
// so without `outer` (where the tree is going) it may stay open.
bool BindTree(Node& root, JsonErrors& errors, bool fresh, const Node* outer) {
    // The list may already hold errors from the caller, so only growth counts as failure here.
    size_t before = errors.List().size();
    OperationsByNode ops;
    // CreateBehaviours finishes for the whole tree before the first bind, and `ops` is complete
    // before any button is connected.
    for (const Pending& p : CreateBehaviours(root, errors)) BindBehaviour(p, fresh, errors, ops);
    ConnectButtons(root, outer, ops, errors);
    // The record set by SetRecordLater holds a bare node pointer, and on failure Build destroys
    // the tree while `errors` lives on. This is called while the nodes still exist.
    errors.SettleRecord();
    return errors.List().size() == before;
}

}  // namespace

std::unique_ptr<Prefab> Prefab::Load(const std::string& text, const std::string& path, JsonErrors& errors) {
    size_t before = errors.List().size();
    Json j;
    if (!ParseJson(text, j, errors)) return nullptr;
    auto& stack = LoadingStack();
    // Nothing may return between this push and the pop below, or the path would stay on the stack
    // and a later graft of it would be refused as containing itself.
    stack.push_back(path);
    Builder builder(path, errors);
    auto root = builder.BuildNode(j, "", "", 0);
    stack.pop_back();
    // A root can come back even though errors were found, because the builder carries on past
    // them.
    if (!root || errors.List().size() != before) return nullptr;
    auto prefab = std::make_unique<Prefab>();
    prefab->path_ = path;
    prefab->template_ = std::move(root);
    // Bind a trial copy now, so a broken binding fails the load rather than a later show.
    if (!prefab->Build(errors, nullptr)) return nullptr;
    return prefab;
}

std::shared_ptr<Prefab> Prefab::LoadAsset(const std::string& text, const std::string& path) {
    JsonErrors errors(path);
    auto prefab = Load(text, path, errors);
    if (!prefab) {
        for (auto& e : errors.List()) Log::Error(e);
        return nullptr;
    }
    return std::shared_ptr<Prefab>(std::move(prefab));
}

// `parent` is only searched for button operations; the caller does the attaching. The copy is
// dropped if binding adds an error, while errors already in the list do not matter.
std::unique_ptr<Node> Prefab::Build(JsonErrors& errors, const Node* parent) const {
    auto root = template_->Clone();
    if (!BindTree(*root, errors, true, parent)) return nullptr;
    return root;
}

bool Prefab::Rebind(Node& root, JsonErrors& errors) {
    // Buttons can reach behaviours above the copy only if it already has a parent, so attach it
    // first when they rely on one.
    return BindTree(root, errors, false, root.Parent());
}

Node* Prefab::Instantiate(Node* parent) const {
    if (!parent) {
        Log::Error(path_ + ": cannot instantiate without a parent");
        return nullptr;
    }
    JsonErrors errors(path_);
    auto root = Build(errors, parent);
    if (!root) {
        for (auto& e : errors.List()) Log::Error(e);
        return nullptr;
    }
    // Sized for the screen before Awake and OnEnable see it.
    root->FitTo(parent->HandedGrowth());
    // The parent now owns the tree, and the returned pointer is only a handle to it.
    return parent->AddChild(std::move(root));
}

}  // namespace pantrova
