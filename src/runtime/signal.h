#pragma once

#include <algorithm>
#include <memory>
#include <vector>

#include "runtime/callback.h"

namespace runtime {

/// Callbacks in the order in which they were added. The list may be changed, and walked again, while it is walked.
template <class... Args>
class Signal {
public:
    using Slot = Callback<Args...>;

    /// A callback that is already listed stays where it is.
    void add(Slot callback) { append(std::move(callback), false); }
    /// Adds a callback that is removed just before its first call.
    void addOnce(Slot callback) { append(std::move(callback), true); }

    void remove(const Slot& callback) {
        if (Entry* entry = find(callback)) entry->removed = true;
    }

    void clear() {
        for (const auto& entry : entries_) entry->removed = true;
    }

    bool contains(const Slot& callback) const { return find(callback) != nullptr; }
    bool empty() const {
        return std::none_of(entries_.begin(), entries_.end(), [](const auto& entry) { return entry->live(); });
    }

    /// Calls the callbacks that are listed now.
    void emit(Args... args) {
        emitUntil([] { return false; }, args...);
    }

    /// Like `emit`, but asks `done` before each call.
    template <class Done>
    void emitUntil(Done done, Args... args) {
        const size_t count = entries_.size();
        walk([&](size_t index) { return index < count && !done(); }, args...);
    }

    /// Like `emit`, but goes on to the callbacks that are added meanwhile.
    void emitToNewcomersToo(Args... args) {
        walk([this](size_t index) { return index < entries_.size(); }, args...);
    }

private:
    struct Entry {
        Slot callback;
        bool once = false;
        bool removed = false;

        bool live() const { return !removed && callback; }
    };

    /// Positions must hold while any walk runs, so only the outermost one sweeps.
    struct Walk {
        Signal& signal;
        explicit Walk(Signal& walked) : signal(walked) { ++signal.walks_; }
        ~Walk() {
            if (--signal.walks_ == 0) signal.sweep();
        }
    };

    template <class GoesOn>
    void walk(GoesOn goesOn, Args... args) {
        const Walk walk(*this);
        for (size_t index = 0; goesOn(index); ++index) {
            Entry& entry = *entries_[index];
            if (!entry.live()) continue;
            entry.removed = entry.once;
            entry.callback(args...);
        }
    }

    void append(Slot callback, bool once) {
        if (contains(callback)) return;
        if (walks_ == 0 && entries_.size() == entries_.capacity()) sweep();
        entries_.push_back(std::make_unique<Entry>(Entry{std::move(callback), once}));
    }

    Entry* find(const Slot& callback) const {
        for (const auto& entry : entries_) {
            if (!entry->removed && entry->callback.sameAs(callback)) return entry.get();
        }
        return nullptr;
    }

    void sweep() {
        std::erase_if(entries_, [](const auto& entry) { return !entry->live(); });
    }

    std::vector<std::unique_ptr<Entry>> entries_;  // boxed, so that a running callback never moves
    int walks_ = 0;
};

}  // namespace runtime
