#pragma once
#include <functional>
#include <utility>
#include <vector>

namespace pantrova {

// Listeners fired in subscription order. Add returns a token for Remove; a listener removed
// while the event fires (by itself or another) is not called afterwards.
template <class... Args>
class Event {
public:
    using Listener = std::function<void(Args...)>;

    int Add(Listener listener) {
        int token = nextToken_++;
        listeners_.emplace_back(token, std::move(listener));
        return token;
    }
    void Remove(int token) {
        for (auto it = listeners_.begin(); it != listeners_.end(); ++it)
            if (it->first == token) {
                listeners_.erase(it);
                return;
            }
    }
    void Clear() { listeners_.clear(); }
    size_t Count() const { return listeners_.size(); }
    bool Empty() const { return listeners_.empty(); }

    void Invoke(Args... args) {
        std::vector<int> tokens;
        tokens.reserve(listeners_.size());
        for (auto& l : listeners_) tokens.push_back(l.first);
        for (int token : tokens) {
            for (auto& l : listeners_)
                if (l.first == token) {
                    auto fn = l.second;  // the listener may remove itself while running
                    fn(args...);
                    break;
                }
        }
    }

private:
    std::vector<std::pair<int, Listener>> listeners_;
    int nextToken_ = 1;
};

}  // namespace pantrova
