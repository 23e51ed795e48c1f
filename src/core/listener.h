#pragma once

#include <algorithm>
#include <array>
#include <string_view>

#include "core/vocabulary.h"
#include "runtime/signal.h"

namespace core {

/// A named broadcast channel; `Listener<>` is one without a payload. Listeners are called by priority, 1 first, and
/// then in the order in which they were added. One that is added during a broadcast still hears it, unless the turn of
/// its priority is over.
template <class... Payload>
class Listener {
public:
    using Handler = Callback<const Payload&...>;

    static constexpr int PRIORITIES = 10;
    static constexpr int DEFAULT_PRIORITY = 5;

    explicit Listener(std::string_view name) : name_(name) {}

    std::string_view name() const { return name_; }

    /// A handler that is already on the channel stays where it is.
    void addListener(Handler handler, int priority = DEFAULT_PRIORITY) {
        if (!findListener(handler)) buckets_.at(priority - 1).add(std::move(handler));
    }

    bool findListener(const Handler& handler) const {
        return std::ranges::any_of(buckets_, [&](const auto& bucket) { return bucket.contains(handler); });
    }

    void removeListener(const Handler& handler) {
        for (auto& bucket : buckets_) bucket.remove(handler);
    }

    void removeAll() {
        for (auto& bucket : buckets_) bucket.clear();
    }

    void broadcast(const Payload&... payload) {
        for (auto& bucket : buckets_) bucket.emitToNewcomersToo(payload...);
    }

private:
    std::string_view name_;
    std::array<Signal<const Payload&...>, PRIORITIES> buckets_;
};

}  // namespace core
