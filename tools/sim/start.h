#pragma once

#include <functional>
#include <vector>

namespace runtime {
class Library;
}

namespace sim {

/// Starts the core services in the app's order, and leaves the stage empty.
void startCore();

/// A start for trying objects by themselves: the core services, the art of the package "main", and the classes of
/// these folders, as in `bareStage({play::registerSymbols})`.
std::function<void()> bareStage(std::vector<void (*)(runtime::Library&)> folders);

}  // namespace sim
