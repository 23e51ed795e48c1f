#pragma once

#include <chrono>

namespace device {

class Alerts;
class Analytics;
class Audio;
class Extensions;
class Files;
class Lifecycle;
class Screen;
class Video;
class Web;
struct AppDescriptor;
struct Capabilities;

/// What the game asks of a phone or a computer.
///
/// A device never answers from inside the call that asked: callbacks and signals come between frames.
class Device {
public:
    virtual ~Device() = default;

    virtual const Capabilities& capabilities() const = 0;
    virtual const AppDescriptor& descriptor() const = 0;
    /// The date and time. Whatever moves follows the runtime's clock instead.
    virtual std::chrono::system_clock::time_point wallClock() const = 0;

    virtual Lifecycle& lifecycle() = 0;
    virtual Screen& screen() = 0;
    virtual Audio& audio() = 0;
    virtual Video& video() = 0;
    virtual Web& web() = 0;
    virtual Extensions& extensions() = 0;

    /// The app's private storage.
    virtual Files& storage() = 0;
    /// The files that came with the app: "packages/", "audio/" and "site/".
    virtual const Files& bundle() const = 0;

    /// The optional packages: null where the app has none.
    virtual Alerts* alerts() { return nullptr; }
    virtual Analytics* analytics() { return nullptr; }
};

/// Makes `device` that of the running launch, which it must outlive.
void attach(Device& device);
Device& current();

}  // namespace device
