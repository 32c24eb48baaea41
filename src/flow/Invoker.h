#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "platform/Object.h"
#include "platform/Singleton.h"

namespace pantrova {

// A call the Invoker can schedule. Its identity is (owner, key): two schedules with the same
// owner and key are the same action, whatever their callables. The call runs only while its
// owner (a node or a component) exists.
class InvokerAction {
public:
    InvokerAction() = default;
    InvokerAction(Object* owner, std::string key, std::function<void()> callback = {});

    bool SameAs(const InvokerAction& other) const;
    // The owner still exists and is not being destroyed.
    bool OwnerAlive() const;
    bool HasOwner() const { return owner_ != nullptr; }

    const std::string& Key() const { return key_; }
    void Run() const {
        if (callback_) callback_();
    }

private:
    const Object* owner_ = nullptr;
    std::weak_ptr<char> token_;  // also tells a new object at a reused address apart
    std::string key_;
    std::function<void()> callback_;
};

// Delayed calls, counted down in the frame update of one live instance. The
// static entry points may be called from any thread; they only queue, under their own lock.
// The calls always run on the main thread.
class Invoker : public Singleton<Invoker> {
public:
    static void Invoke(const InvokerAction& action, float time);
    static void CancelInvoke(const InvokerAction& action);

    void Update(float dt) override;

    // Scheduled calls (after the last merge), for tests and the debug panel.
    size_t CallCount() const { return calls.size(); }

protected:
    void OnDestroy() override;

private:
    struct Scheduled {
        InvokerAction action;
        float timer = 0.f;
        uint64_t seq = 0;  // order of the request that set it
    };
    struct Cancel {
        InvokerAction action;
        uint64_t seq = 0;
    };

    static void Queue(std::vector<Scheduled>& list, std::mutex& lock, const InvokerAction& action,
                      float time);
    static void QueueCancel(std::vector<Cancel>& list, std::mutex& lock, const InvokerAction& action);
    static void EnsureInstance();
    static void Merge(std::vector<Scheduled>& active, std::vector<Scheduled>& toAdd, std::mutex& addLock,
                      std::vector<Cancel>& toRemove, std::mutex& removeLock);
    static uint64_t NextSeq();

    std::vector<Scheduled> calls;

    static inline std::vector<Scheduled> callsToAdd;
    static inline std::vector<Cancel> callsToRemove;
    static inline std::mutex _lockCallAdd;
    static inline std::mutex _lockCallRemove;
};

}  // namespace pantrova
