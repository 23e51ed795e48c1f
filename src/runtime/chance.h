#pragma once

#include <iterator>
#include <utility>

namespace runtime {

// All chance comes from the launch's one seeded generator, so that a run can be repeated.

/// From 0 up to, but not including, 1.
double chance();

/// From `low` up to, but not including, `high`.
double randomBetween(double low, double high);

/// From `low` to `high`, both included.
int randomInt(int low, int high);

/// Every order is equally likely.
template <class List>
void shuffleFairly(List& list) {
    for (int last = static_cast<int>(std::size(list)) - 1; last > 0; --last) {
        std::swap(list[last], list[randomInt(0, last)]);
    }
}

}  // namespace runtime
