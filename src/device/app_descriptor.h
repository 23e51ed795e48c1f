#pragma once

#include <string>

namespace device {

/// How the app is known to the device and the stores.
struct AppDescriptor {
    std::string id;
    std::string versionNumber;
    std::string aspectRatio;  ///< of the first window: "landscape"

    /// As the build settings give it.
    static AppDescriptor ofThisBuild();
};

}  // namespace device
