#include "sim/sim_device.h"

namespace sim {

SimDevice::SimDevice(Platform platform, const std::string& storageFolder) : disk(storageFolder) {
    // All have 72 dots per inch, so a dragged thing is not lifted and lands where the script lets go.
    switch (platform) {
    case Platform::Android:
        system = {.manufacturer = "Android", .os = "Linux 5.10", .supportsTouch = true};
        natives.packageForAndroid();
        break;
    case Platform::IOS:
        system = {.manufacturer = "iOS", .os = "iPhone OS 17.0", .supportsTouch = true};
        natives.packageForIOS();
        break;
    case Platform::Desktop: system = {.manufacturer = "Desktop", .os = "Linux"}; break;
    }
    dialogs.isPackaged = platform != Platform::Desktop;
}

std::chrono::system_clock::time_point SimDevice::wallClock() const {
    return launchDate + std::chrono::milliseconds(static_cast<std::int64_t>(runtime::now()));
}

}  // namespace sim
