#pragma once
#include <functional>
#include <map>
#include <string>
#include <type_traits>
#include <typeindex>

#include "platform/Json.h"
#include "platform/Node.h"

namespace pantrova {

// What a behaviour offers to its prefab: node and widget fields set from child paths,
// plain values, and operations that buttons name.
//
//   void Bind(PrefabBinder& b) override {
//       b.Field("txtTitle", txtTitle);          // Text* from a child path
//       b.Value("transitionTime", transitionTime);
//       b.Operation("ClickClose", [this] { Close(); });
//   }
class PrefabBinder {
public:
    struct FieldSlot {
        bool required = true;
        std::type_index type{typeid(Node)};
        // Points the field at `node` (or its component); false when the node lacks it.
        std::function<bool(Node*)> assign;
    };
    struct ValueSlot {
        std::function<void(const Json&, JsonErrors&, const std::string&)> read;
    };

    // `ref` is Node* or a pointer to a component type.
    template <class T>
    void Field(const std::string& name, T*& ref, bool required = true) {
        FieldSlot slot;
        slot.required = required;
        slot.type = typeid(T);
        slot.assign = [&ref](Node* n) {
            if constexpr (std::is_same_v<T, Node>) {
                ref = n;
                return n != nullptr;
            } else {
                ref = n ? n->GetComponent<T>() : nullptr;
                return ref != nullptr;
            }
        };
        fields_[name] = std::move(slot);
    }
    template <class T>
    void Value(const std::string& name, T& ref) {
        values_[name].read = [&ref](const Json& j, JsonErrors& errors, const std::string& ptr) {
            T v = ref;
            size_t before = errors.List().size();
            ReadJsonValue(j, v, errors, ptr);
            if (errors.List().size() == before) ref = std::move(v);
        };
    }
    void Operation(const std::string& name, std::function<void()> op) { operations_[name] = std::move(op); }

    const std::map<std::string, FieldSlot>& Fields() const { return fields_; }
    const std::map<std::string, ValueSlot>& Values() const { return values_; }
    const std::map<std::string, std::function<void()>>& Operations() const { return operations_; }
    // The operations, leaving none here (binding hands them on without a copy).
    std::map<std::string, std::function<void()>> TakeOperations() { return std::move(operations_); }

private:
    std::map<std::string, FieldSlot> fields_;
    std::map<std::string, ValueSlot> values_;
    std::map<std::string, std::function<void()>> operations_;
};

// Implemented by behaviours that prefabs bind (alongside Behaviour).
class Bindable {
public:
    virtual ~Bindable() = default;
    virtual void Bind(PrefabBinder& binder) = 0;
};

}  // namespace pantrova
