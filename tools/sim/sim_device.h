#pragma once

#include "device/app_descriptor.h"
#include "device/capabilities.h"
#include "device/device.h"
#include "device/lifecycle.h"
#include "device/screen.h"
#include "sim/disk.h"
#include "sim/native_halves.h"
#include "sim/network.h"
#include "sim/optional_packages.h"
#include "sim/projector.h"
#include "sim/speaker.h"

namespace sim {

enum class Platform { Android, IOS, Desktop };

/// A phone or a computer whose every part can be scripted and looked at. It outlasts its launches.
class SimDevice final : public device::Device, private device::Lifecycle, private device::Screen {
public:
    /// Without a folder for its storage it gets a temporary one.
    explicit SimDevice(Platform platform, const std::string& storageFolder = {});

    const device::Capabilities& capabilities() const override { return system; }
    const device::AppDescriptor& descriptor() const override { return app; }
    std::chrono::system_clock::time_point wallClock() const override;

    device::Lifecycle& lifecycle() override { return *this; }
    device::Screen& screen() override { return *this; }
    device::Audio& audio() override { return speaker; }
    device::Video& video() override { return realVideo ? *realVideo : projector; }
    device::Web& web() override { return network; }
    device::Extensions& extensions() override { return natives; }
    device::Files& storage() override { return disk; }
    const device::Files& bundle() const override { return files; }
    device::Alerts* alerts() override { return dialogs.isPackaged ? &dialogs : nullptr; }
    device::Analytics* analytics() override { return flurry.isPackaged ? &flurry : nullptr; }

    EventRecord record;
    device::Capabilities system;
    device::AppDescriptor app = device::AppDescriptor::ofThisBuild();
    device::Orientation held = device::Orientation::RotatedRight;
    /// When the launch began: at first, the start of 2024.
    std::chrono::system_clock::time_point launchDate{std::chrono::seconds(1'704'067'200)};
    /// Set once the app has asked to exit.
    std::optional<int> exitStatus;

    Disk disk;
    Bundle files;
    Speaker speaker{files, record};
    Network network{files, record};
    Projector projector{record};
    std::unique_ptr<device::Video> realVideo;  ///< takes the place of the projector
    NativeHalves natives{record};
    Dialogs dialogs{record};
    Flurry flurry{record};

private:
    void exit(int status) override { exitStatus = status; }
    device::Orientation orientation() const override { return held; }
    void setOrientation(device::Orientation orientation) override { held = orientation; }
};

}  // namespace sim
