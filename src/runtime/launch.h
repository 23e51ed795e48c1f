#pragma once

#include <cstdint>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

#include "runtime/owner.h"

namespace runtime {

/// One run of the game. It holds all state that lasts "for the whole run", so when it ends nothing is left, and the
/// next launch in the same process starts afresh. There is one at a time.
class Launch {
public:
    explicit Launch(std::uint64_t seed = 1);
    ~Launch();
    Launch(const Launch&) = delete;
    Launch& operator=(const Launch&) = delete;

    static bool isRunning();
    static Launch& current();

    std::uint64_t seed() const { return seed_; }

    /// The launch's one `T`, made on first use.
    template <class T>
    T& instance();

    /// Keeps `object` until the event or frame in progress has ended.
    void retire(std::shared_ptr<const void> object) { retired_.push_back(std::move(object)); }
    /// Lets go of what was retired. No game code may be running.
    void sweep();

private:
    static size_t newSlot();
    void keep(size_t slot, std::shared_ptr<void> instance);

    std::uint64_t seed_;
    std::vector<void*> slots_;
    std::vector<std::pair<size_t, std::shared_ptr<void>>> instances_;  // oldest first
    std::vector<std::shared_ptr<const void>> retired_;
};

/// Makes an object that may lose its last owner inside its own handler: it then lives until the event or frame in
/// progress has ended. Every display object is made this way.
template <class T, class... Args>
std::shared_ptr<T> make(Args&&... args) {
    return std::shared_ptr<T>(new T(std::forward<Args>(args)...), [](T* object) {
        std::shared_ptr<const void> last(static_cast<const void*>(object), [object](const void*) { delete object; });
        if (Launch::isRunning()) Launch::current().retire(std::move(last));
    });
}

template <class T>
T& Launch::instance() {
    static const size_t slot = newSlot();
    if (slot >= slots_.size() || !slots_[slot]) keep(slot, std::make_shared<T>());
    return *static_cast<T*>(slots_[slot]);
}

/// Gives `T` its `getInstance()`. For a class that is an owner already, such as a clip.
template <class T>
struct OnePerLaunch {
    static T& getInstance() { return Launch::current().instance<T>(); }
};

/// The base of a service: an owner of which each launch has one, made on first use.
template <class T>
class Service : public Owner, public OnePerLaunch<T> {};

}  // namespace runtime
