#pragma once

#include <optional>

#include "desktop/internet.h"
#include "desktop/mixer.h"
#include "desktop/surroundings.h"
#include "desktop/video/cinema.h"
#include "device/app_descriptor.h"
#include "device/capabilities.h"
#include "device/device.h"
#include "device/extension.h"
#include "device/lifecycle.h"
#include "device/screen.h"

namespace desktop {

/// The device that the game really runs on. It has no native extensions, and its screen does not turn.
class Computer final : public device::Device, private device::Lifecycle, private device::Screen {
public:
    explicit Computer(const Folders& folders);

    const device::Capabilities& capabilities() const override { return capabilities_; }
    const device::AppDescriptor& descriptor() const override { return descriptor_; }
    std::chrono::system_clock::time_point wallClock() const override { return std::chrono::system_clock::now(); }

    device::Lifecycle& lifecycle() override { return *this; }
    device::Screen& screen() override { return *this; }
    device::Audio& audio() override { return mixer_; }
    device::Video& video() override { return cinema_; }
    device::Web& web() override { return internet_; }
    device::Extensions& extensions() override { return extensions_; }
    device::Files& storage() override { return storage_; }
    const device::Files& bundle() const override { return bundle_; }

    /// Tells the game of the sounds and requests that have ended.
    void deliver();

    bool isInForeground() const { return inForeground_; }
    void setInForeground(bool inForeground);

    /// Set once the game or the user has asked to end.
    std::optional<int> exitStatus() const { return exitStatus_; }

private:
    void exit(int status) override { exitStatus_ = exitStatus_.value_or(status); }
    device::Orientation orientation() const override { return device::Orientation::RotatedRight; }
    void setOrientation(device::Orientation) override {}

    device::Capabilities capabilities_;
    device::AppDescriptor descriptor_ = device::AppDescriptor::ofThisBuild();
    device::FolderFiles bundle_;
    device::FolderFiles storage_;
    Mixer mixer_{bundle_};
    Cinema cinema_{bundle_};
    Internet internet_{bundle_};
    device::Extensions extensions_;
    bool inForeground_ = true;
    std::optional<int> exitStatus_;
};

}  // namespace desktop
