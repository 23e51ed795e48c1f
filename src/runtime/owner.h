#pragma once

#include <concepts>
#include <cstddef>
#include <memory>

namespace runtime {

/// Expires when its owner ends.
using Lifeline = std::weak_ptr<const void>;

/// Something that callbacks can belong to and that `Weak` can point at, from the first line of its constructor on.
class Owner {
public:
    Owner() = default;
    Owner(const Owner&) = delete;
    Owner& operator=(const Owner&) = delete;

    Lifeline lifeline() const {
        if (!life_) life_ = std::make_shared<char>();
        return life_;
    }

protected:
    ~Owner() = default;
    void cutLifeline() { life_.reset(); }

private:
    mutable std::shared_ptr<const void> life_;
};

/// The owner of one activity: `cancel` ends all its listeners, ticks, tweens and timers, and it can then be used anew.
class Scope final : public Owner {
public:
    void cancel() { cutLifeline(); }
};

/// A reference upward or sideways: null once the object has ended.
template <class T>
class Weak {
public:
    Weak() = default;
    Weak(std::nullptr_t) {}
    Weak(T& object) : object_(&object), life_(object.lifeline()) {}
    Weak(T* object) : object_(object), life_(object ? object->lifeline() : Lifeline{}) {}

    T* get() const { return life_.expired() ? nullptr : object_; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    bool operator==(const T* other) const { return get() == other; }

private:
    T* object_ = nullptr;
    Lifeline life_;
};

}  // namespace runtime
