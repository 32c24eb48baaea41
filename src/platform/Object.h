#pragma once
#include <memory>

namespace pantrova {

// Base of everything that can be destroyed while others still point at it (nodes and
// components). ObjectRef<T> is a weak reference that reads null once the object is gone.
class Object {
public:
    Object() = default;
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object() = default;

    // Made on first asking: most nodes and widgets are never referenced, and a scene builds
    // thousands of them. The game's objects live on one thread.
    std::weak_ptr<char> LifeToken() const {
        if (!alive_) alive_ = std::make_shared<char>(0);
        return alive_;
    }

private:
    mutable std::shared_ptr<char> alive_;
};

template <class T>
class ObjectRef {
public:
    ObjectRef() = default;
    ObjectRef(T* object) : object_(object), token_(object ? object->LifeToken() : std::weak_ptr<char>{}) {}

    T* Get() const { return token_.expired() ? nullptr : object_; }
    T* operator->() const { return Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    bool IsSet() const { return object_ != nullptr; }
    bool Expired() const { return object_ != nullptr && token_.expired(); }

private:
    T* object_ = nullptr;
    std::weak_ptr<char> token_;
};

}  // namespace pantrova
