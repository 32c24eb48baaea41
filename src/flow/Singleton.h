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
        if (!m_Instance) {
            if (auto* engine = Engine::TryGet()) m_Instance = engine->WorldRoot().template GetComponentInChildren<T>(true);
        }
        if (!m_Instance) {
            Engine* engine = Engine::TryGet();
            std::string type = ReadableTypeName(typeid(T));
            Log::Warning("No instance of " + type + ", a temporary one is created.");
            isTemporaryInstance = true;
            if (engine) {
                Node* node = engine->PersistentRoot().CreateChild("Temp Instance of " + type);
                node->template AddComponent<T>();  // Awake registers it
            }
            if (!m_Instance) {
                Log::Error("Problem during the creation of " + type);
                return nullptr;
            }
        }
        if (!_isInitialized) {
            _isInitialized = true;
            m_Instance->Init();
        }
        return m_Instance;
    }

    static bool HasInstance() { return m_Instance != nullptr; }

    virtual void Init() {}

    static inline bool isTemporaryInstance = false;

protected:
    void Awake() override {
        if (m_Instance && m_Instance != static_cast<T*>(this)) {
            Log::Error("Another instance of " + ReadableTypeName(typeid(T)) + " is already exist! Destroying self...");
            duplicate_ = true;
            node().RemoveComponent(this);
            return;
        }
        m_Instance = static_cast<T*>(this);
        if (!_isInitialized) {
            _isInitialized = true;
            Init();
        }
    }

    void OnDestroy() override {
        if (m_Instance == static_cast<T*>(this) && !duplicate_) {
            m_Instance = nullptr;
            _isInitialized = false;
            isTemporaryInstance = false;
        }
    }

    bool IsDuplicate() const { return duplicate_; }

private:
    static inline T* m_Instance = nullptr;
    static inline bool _isInitialized = false;
    bool duplicate_ = false;
};

}  // namespace pantrova
