#pragma once

#include "runtime/signal.h"

namespace device {

/// The app's comings and goings.
class Lifecycle {
public:
    virtual ~Lifecycle() = default;

    /// Ends the app once the event or frame in progress is over. A status other than 0 reports a failure.
    virtual void exit(int status) = 0;

    runtime::Signal<> activated;    ///< back in the foreground
    runtime::Signal<> deactivated;  ///< gone to the background
    runtime::Signal<> exiting;      ///< the last thing that happens in a launch
};

}  // namespace device
