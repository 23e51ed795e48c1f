#pragma once

#include <vector>

#include "runtime/callback.h"
#include "runtime/launch.h"
#include "services/vocabulary.h"

namespace services {

/// The network gate: it holds start-up until some well-known address answers, or for five seconds at most.
class NetworkDetector final : public Service<NetworkDetector> {
public:
    NetworkDetector();

    /// Calls back once: at once if the gate is open, else when it opens, the latest listener first.
    void addListener(Callback<> onOpen);

private:
    void open();

    std::vector<Callback<>> listeners_;
    bool netAvailable_ = false;  // the gate is open, whether or not there is a network
    Scope waiting_;
};

}  // namespace services
