/*
 * Fills the descriptor from the build settings, with a fixed landscape shape.
 */
#include "device/app_descriptor.h"

#include "device/settings.h"

namespace device {

AppDescriptor AppDescriptor::ofThisBuild() {
    return {.id = settings::APP_ID, .versionNumber = settings::APP_VERSION, .aspectRatio = "landscape"};
}

}  // namespace device
