#pragma once

#include "runtime/log.h"
#include "runtime/picture.h"
#include "runtime/stage.h"
#include "sim/sim_device.h"
#include "sim/start.h"

namespace sim {

struct Setup {
    Platform platform = Platform::Android;
    std::string language = "en-US";
    double width = 1920;
    double height = 1080;
    std::uint64_t seed = 1;
    std::string storage;  ///< a folder; a fresh temporary one if empty

    /// Scripts the device, once, before the first launch.
    std::function<void(SimDevice&)> prepare;
    /// What each launch runs: `shell::start` for the whole app, `bareStage(...)`, or nothing at all.
    std::function<void()> start = startCore;
    /// Hears the traces and warnings. The warnings are in the event record too.
    std::function<void(std::string_view line)> onLog;
};

/// Runs the game on a simulated device, with a clock that moves only when told. Points are screen pixels.
class Simulator : public runtime::Owner {
public:
    /// Launches at once.
    explicit Simulator(Setup setup = {});
    ~Simulator() { quit(); }

    SimDevice& device() { return device_; }
    EventRecord& events() { return device_.record; }

    /// Ends the launch and starts another on the same device.
    void relaunch();
    void quit();

    /// No frame is skipped. Time stands still once the app has asked to exit.
    void wait(runtime::Millis duration);
    /// Up to and including that many frames.
    void waitFrames(int count);
    /// Frame by frame, until `done` holds. False if it still does not after `limit`.
    [[nodiscard]] bool waitUntil(const std::function<bool()>& done, runtime::Millis limit = 30'000);

    // No time passes in these three.
    void down(runtime::Point point, int finger = 0) { runtime::stage().press(finger, point); }
    void move(runtime::Point point, int finger = 0) { runtime::stage().move(finger, point); }
    void up(runtime::Point point, int finger = 0) { runtime::stage().release(finger, point); }

    /// A press and, 50 ms later, a release.
    void tap(runtime::Point point, int finger = 0);
    /// Moves a finger that is down in small, even steps.
    void slide(runtime::Point from, runtime::Point to, runtime::Millis duration, int finger = 0);
    /// Press, hold 200 ms, slide for 400 ms, rest 200 ms, release.
    void drag(runtime::Point from, runtime::Point to, int finger = 0);

    void resize(double width, double height);
    /// The app leaves the foreground, and loses every finger.
    void background();
    void foreground();

    /// What the screen shows.
    runtime::Picture screen() const;
    /// Writes the screen as a PNG file.
    [[nodiscard]] bool shot(const std::string& file) const;

private:
    void launch();
    void onLogLine(runtime::Severity severity, std::string_view line);

    Setup setup_;
    SimDevice device_;
    std::optional<runtime::Launch> launch_;
    bool isInBackground_ = false;
};

}  // namespace sim
