#pragma once
#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <typeinfo>

#include "platform/Behaviour.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/Node.h"
#include "platform/Object.h"

namespace pantrova {

std::string ReadableTypeName(const std::type_info& type);

// Base of every manager: one live instance, found in the world or created on first use
// (as "Temp Instance of <type>", under the persistent root so that a manager made on demand
// is not lost with the next scene change), initialised once.
// Derived classes put their one-time set-up in Init(); one that overrides Awake or
// OnDestroy calls the base first.
template <class T>
class Singleton : public Behaviour {
public:
    static T* Instance() {
        T* instance = Live();
        if (!instance) {
            if (auto* engine = Engine::TryGet()) {
                instance = engine->WorldRoot().template GetComponentInChildren<T>(true);
                if (instance) m_Instance = ObjectRef<T>(instance);
            }
        }
        if (!instance) {
            Engine* engine = Engine::TryGet();
            std::string type = ReadableTypeName(typeid(T));
            Log::Warning("No instance of " + type + ", a temporary one is created.");
            isTemporaryInstance = true;
            if (engine) {
                Node* node = engine->PersistentRoot().CreateChild("Temp Instance of " + type);
                T* created = node->template AddComponent<T>();  // Awake registers it
                if (!Live()) m_Instance = ObjectRef<T>(created);
            }
            instance = Live();
            if (!instance) {
                Log::Error("Problem during the creation of " + type);
                return nullptr;
            }
        }
        if (!_isInitialized) {
            _isInitialized = true;
            instance->Init();
        }
        return instance;
    }

    static bool HasInstance() { return Live() != nullptr; }

    virtual void Init() {}

    static inline bool isTemporaryInstance = false;

protected:
    void Awake() override {
        T* live = Live();
        if (live && live != static_cast<T*>(this)) {
            Log::Error("Another instance of " + ReadableTypeName(typeid(T)) +
                       " is already exist! Destroying self...");
            duplicate_ = true;
            // Disabled first: the node would otherwise enable the removed copy right after Awake.
            SetEnabled(false);
            node().RemoveComponent(this);
            return;
        }
        m_Instance = ObjectRef<T>(static_cast<T*>(this));
        if (!_isInitialized) {
            _isInitialized = true;
            Init();
        }
    }

    void OnDestroy() override {
        if (m_Instance.Get() == static_cast<T*>(this) && !duplicate_) {
            m_Instance = ObjectRef<T>();
            _isInitialized = false;
            isTemporaryInstance = false;
        }
    }

    bool IsDuplicate() const { return duplicate_; }

private:
    // The live instance, or null. An instance that went without OnDestroy (its node was never
    // active) leaves stale flags behind; they are reset so the next one is initialised.
    static T* Live() {
        if (m_Instance.Expired()) {
            m_Instance = ObjectRef<T>();
            _isInitialized = false;
            isTemporaryInstance = false;
        }
        return m_Instance.Get();
    }

    static inline ObjectRef<T> m_Instance;
    static inline bool _isInitialized = false;
    bool duplicate_ = false;
};

}  // namespace pantrova
