/*
 * Turns a runtime type into its demangled name without the leading pantrova namespace, keeping the
 * raw name when demangling fails.
 */
#include "platform/Singleton.h"

namespace pantrova {

std::string ReadableTypeName(const std::type_info& type) {
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> demangled(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
    std::string name = status == 0 && demangled ? demangled.get() : type.name();
    const std::string ns = "pantrova::";
    if (name.rfind(ns, 0) == 0) name = name.substr(ns.size());
    return name;
}

}  // namespace pantrova
