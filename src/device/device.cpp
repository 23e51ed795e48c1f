/*
 * Holds one unowned device pointer per launch; attach() must run before current(), which throws if
 * none has been set.
 */
#include "device/device.h"

#include <stdexcept>

#include "runtime/launch.h"

namespace device {
namespace {

struct Attachment : runtime::OnePerLaunch<Attachment> {
    Device* device = nullptr;
};

}  // namespace

void attach(Device& device) {
    Attachment::getInstance().device = &device;
}

Device& current() {
    Device* device = Attachment::getInstance().device;
    if (!device) throw std::logic_error("the launch has no device");
    return *device;
}

}  // namespace device
