/*
 * Registers the one running launch and owns its instances, which are found by slot and destroyed
 * in reverse order of making.
 */
#include "runtime/launch.h"

#include <stdexcept>

namespace runtime {
namespace {

Launch* running = nullptr;

}  // namespace

Launch::Launch(std::uint64_t seed) : seed_(seed) {
    if (running) throw std::logic_error("another launch is still running");
    running = this;
}

Launch::~Launch() {
    // Newest first: an instance may rely on those that its constructor used.
    for (sweep(); !instances_.empty(); sweep()) {
        const auto [slot, instance] = std::move(instances_.back());
        instances_.pop_back();
        // The slot is emptied before `instance` dies at the end of this pass. If its destructor
        // asks for the same type, a new one is made, which the loop then takes as well.
        slots_[slot] = nullptr;
    }
    // Comes last, because objects that die in the loop still retire through `current()`.
    running = nullptr;
}

bool Launch::isRunning() {
    return running != nullptr;
}

Launch& Launch::current() {
    if (!running) throw std::logic_error("no launch is running");
    return *running;
}

void Launch::sweep() {
    while (!retired_.empty()) std::exchange(retired_, {});  // what ends here may retire more
}

size_t Launch::newSlot() {
    static size_t count = 0;
    return count++;
}

void Launch::keep(size_t slot, std::shared_ptr<void> instance) {
    if (slot >= slots_.size()) slots_.resize(slot + 1);
    slots_[slot] = instance.get();
    instances_.emplace_back(slot, std::move(instance));
}

}  // namespace runtime
