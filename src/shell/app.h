#pragma once

namespace shell {

/// Starts the app in the running launch, on the device that is attached to it.
void start();

}  // namespace shell
