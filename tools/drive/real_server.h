#pragma once

#include "sim/network.h"

namespace drive {

/// Makes the network fetch for real: the bundled site's addresses from below `server`, the others as they stand.
/// The game's clock stands still while it waits.
void useRealServer(sim::Network& network, std::string server);

}  // namespace drive
