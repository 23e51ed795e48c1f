#pragma once

#include "runtime/launch.h"
#include "scenes/common/vocabulary.h"

namespace common {

/// The `T` that was built last, for things that must find a machine wherever they lie. Null once it has ended.
template <class T>
Weak<T>& latest() {
    struct Slot {
        Weak<T> instance;
    };
    return Launch::current().instance<Slot>().instance;
}

}  // namespace common
