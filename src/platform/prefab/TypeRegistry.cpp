/*
 * Maps the names prefabs use to component factories, and C++ types back to those names. The first
 * call of Instance() builds the registry and fills in the engine types. Names asked for by
 * component go through a cache keyed by the address of the type's record, which Add empties.
 */
#include "platform/prefab/TypeRegistry.h"

#include "platform/Log.h"

namespace pantrova {

void RegisterEngineTypes(TypeRegistry& registry);  // WidgetTypes.cpp

TypeRegistry& TypeRegistry::Instance() {
    static TypeRegistry instance;
    return instance;
}

// Registered here rather than by static initialisers, which a static library may drop.
TypeRegistry::TypeRegistry() {
    // Passes itself along because Instance() is still constructing its static object here and must
    // not be entered again.
    RegisterEngineTypes(*this);
}

void TypeRegistry::Add(const std::string& name, std::type_index type, Entry entry) {
    if (entries_.count(name)) Log::Warning("TypeRegistry: '" + name + "' registered again; the new one wins");
    entries_[name] = std::move(entry);
    names_[type] = name;
    // The cache also holds types that had no name when asked, so without this a type registered
    // later would keep its empty answer.
    byRecord_.clear();
}

const TypeRegistry::Entry* TypeRegistry::Find(const std::string& name) const {
    auto it = entries_.find(name);
    return it == entries_.end() ? nullptr : &it->second;
}

const std::string& TypeRegistry::NameOf(std::type_index type) const {
    static const std::string none;
    auto it = names_.find(type);
    return it == names_.end() ? none : it->second;
}

const std::string& TypeRegistry::NameOf(const Component& component) const {
    const std::type_info* record = &typeid(component);
    auto hit = byRecord_.find(record);
    // The stored pointer stays good while names_ grows, since std::map does not move its nodes.
    if (hit == byRecord_.end()) hit = byRecord_.emplace(record, &NameOf(std::type_index(*record))).first;
    return *hit->second;
}

std::vector<std::string> TypeRegistry::Names() const {
    std::vector<std::string> out;
    for (auto& [name, e] : entries_) out.push_back(name);
    return out;
}

}  // namespace pantrova
