#include "flow/Invoker.h"

#include <algorithm>
#include <atomic>
#include <thread>

#include "platform/Component.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/Node.h"

namespace pantrova {
namespace {
// Static initialisation runs on the thread that runs the frame loop.
const std::thread::id kMainThread = std::this_thread::get_id();
std::atomic<uint64_t> gSeq{0};
}  // namespace

InvokerAction::InvokerAction(Object* owner, std::string key, std::function<void()> callback)
    : owner_(owner),
      token_(owner ? owner->LifeToken() : std::weak_ptr<char>{}),
      key_(std::move(key)),
      callback_(std::move(callback)) {}

bool InvokerAction::SameAs(const InvokerAction& other) const {
    if (owner_ != other.owner_ || key_ != other.key_) return false;
    // Same address, but is it the same object? Life tokens never repeat.
    return !token_.owner_before(other.token_) && !other.token_.owner_before(token_);
}

bool InvokerAction::OwnerAlive() const {
    if (!owner_ || token_.expired()) return false;
    // A destroyed node stays in memory until the frame's fixed point; it is gone for us.
    if (auto* node = dynamic_cast<const Node*>(owner_)) return !node->IsDestroyed();
    if (auto* component = dynamic_cast<const Component*>(owner_))
        return !component->GetNode() || !component->GetNode()->IsDestroyed();
    return true;
}

uint64_t Invoker::NextSeq() {
    return ++gSeq;
}

void Invoker::EnsureInstance() {
    // Only the main thread may build nodes; other threads' calls wait for an instance.
    if (HasInstance() || std::this_thread::get_id() != kMainThread || !Engine::TryGet()) return;
    Instance();
}

void Invoker::Queue(std::vector<Scheduled>& list, std::mutex& lock, const InvokerAction& action, float time) {
    if (!action.HasOwner()) {
        // Without an owner the call could never run; say so rather than drop it silently.
        Log::Warning("Invoker: action \"" + action.Key() + "\" has no owner and is not scheduled");
        return;
    }
    {
        std::lock_guard guard(lock);
        list.push_back({action, time, NextSeq()});
    }
    EnsureInstance();
}

void Invoker::QueueCancel(std::vector<Cancel>& list, std::mutex& lock, const InvokerAction& action) {
    std::lock_guard guard(lock);
    list.push_back({action, NextSeq()});
}

void Invoker::Invoke(const InvokerAction& action, float time) {
    Queue(callsToAdd, _lockCallAdd, action, time);
}

void Invoker::CancelInvoke(const InvokerAction& action) {
    QueueCancel(callsToRemove, _lockCallRemove, action);
}

void Invoker::Merge(std::vector<Scheduled>& active, std::vector<Scheduled>& toAdd, std::mutex& addLock,
                    std::vector<Cancel>& toRemove, std::mutex& removeLock) {
    std::vector<Scheduled> adds;
    std::vector<Cancel> removes;
    {
        // Both at once, so a schedule and a later cancel from one thread are never split
        // across two merges in the wrong order.
        std::scoped_lock guard(addLock, removeLock);
        adds.swap(toAdd);
        removes.swap(toRemove);
    }
    // Last to first, so the newest schedule of an action is the one that counts; an action
    // already counting down takes the newer timer instead of being added twice.
    for (size_t i = adds.size(); i-- > 0;) {
        Scheduled& add = adds[i];
        auto it = std::find_if(active.begin(), active.end(),
                               [&](const Scheduled& s) { return s.action.SameAs(add.action); });
        if (it == active.end()) {
            active.push_back(std::move(add));
        } else if (add.seq > it->seq) {
            *it = std::move(add);
        }
    }
    // A cancel only undoes schedules made before it: cancel-then-invoke keeps the new one.
    for (size_t i = removes.size(); i-- > 0;) {
        const Cancel& cancel = removes[i];
        auto it = std::find_if(active.begin(), active.end(),
                               [&](const Scheduled& s) { return s.action.SameAs(cancel.action); });
        if (it != active.end() && it->seq < cancel.seq) active.erase(it);
    }
}

namespace {
// A little slack, so fifteen steps of 1/60 s finish a quarter of a second despite rounding.
constexpr float kDueSlack = 1e-5f;
}  // namespace

void Invoker::Update(float dt) {
    ObjectRef<Invoker> self(this);  // a call may tear the world down

    Merge(calls, callsToAdd, _lockCallAdd, callsToRemove, _lockCallRemove);
    for (size_t i = calls.size(); i-- > 0;) {
        calls[i].timer -= dt;
        if (calls[i].timer > kDueSlack) continue;
        // Leaves the list before it runs, so a call that schedules itself again is kept.
        InvokerAction action = std::move(calls[i].action);
        calls.erase(calls.begin() + static_cast<std::ptrdiff_t>(i));
        if (action.OwnerAlive()) action.Run();
        if (!self) return;
    }
}

void Invoker::OnDestroy() {
    const bool wasInstance = !IsDuplicate();
    Singleton<Invoker>::OnDestroy();
    if (!wasInstance) return;
    // Whatever was queued belonged to the world that is going away.
    std::scoped_lock guard(_lockCallAdd, _lockCallRemove);
    callsToAdd.clear();
    callsToRemove.clear();
}

}  // namespace pantrova
