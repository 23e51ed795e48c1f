/*
 * Drives a game through successive launches on one simulated device. Each launch gets a new
 * `runtime::Launch`, while the device with its storage and event record stays. The gestures
 * combine finger events with `wait`, which moves the clock and stops once the app has asked to
 * exit.
 */
#include "sim/simulator.h"

#include <cmath>

#include "runtime/bitmap_painter.h"

namespace sim {

using namespace runtime;

Simulator::Simulator(Setup setup) : setup_(std::move(setup)), device_(setup_.platform, setup_.storage) {
    device_.system.language = setup_.language;
    if (setup_.prepare) setup_.prepare(device_);
    launch();
}

void Simulator::launch() {
    launch_.emplace(setup_.seed);
    device::attach(device_);
    logLines().add({*this, &Simulator::onLogLine});
    // A status left from the last launch would make `wait` return at once.
    device_.exitStatus.reset();
    isInBackground_ = false;

    stage().resize(setup_.width, setup_.height);
    if (setup_.start) runTurn(setup_.start);
}

void Simulator::quit() {
    if (!launch_) return;
    runTurn([this] { device_.lifecycle().exiting.emit(); });
    device_.dialogs.shown.reset();
    // wallClock() adds the running launch's time, so this must come before the reset. After 30 s
    // of play the next launch begins 90 s after this one did.
    device_.launchDate = device_.wallClock() + std::chrono::minutes(1);
    launch_.reset();
}

void Simulator::relaunch() {
    quit();
    launch();
}

void Simulator::onLogLine(Severity severity, std::string_view line) {
    if (severity == Severity::Warning) events().add(Kind::Warning, line);
    if (setup_.onLog) setup_.onLog(line);
}

void Simulator::wait(Millis duration) {
    Clock& clock = Clock::getInstance();
    const Millis end = clock.now() + duration;
    while (!device_.exitStatus) {
        // Goes no further than the next frame, so that an exit is noticed before another one runs.
        clock.advanceTo(std::min(end, clock.nextFrameTime()));
        if (clock.now() >= end) return;
    }
}

void Simulator::waitFrames(int count) {
    for (; count > 0; --count) wait(Clock::getInstance().nextFrameTime() - now());
}

bool Simulator::waitUntil(const std::function<bool()>& done, Millis limit) {
    // `done` is checked before the limit, so a condition met by the last frame still counts.
    for (const Millis end = now() + limit; !done(); waitFrames(1)) {
        if (now() >= end || device_.exitStatus) return false;
    }
    return true;
}

void Simulator::tap(Point point, int finger) {
    down(point, finger);
    wait(50);
    up(point, finger);
}

void Simulator::slide(Point from, Point to, Millis duration, int finger) {
    constexpr Millis STEP = 16;  // as often as a touch screen reports
    // 40 ms gives ceil(2.5) = 3 steps of about 13.3 ms; a duration of 0 gives one step straight to
    // the end.
    const int steps = std::max(1, static_cast<int>(std::ceil(duration / STEP)));
    for (int step = 1; step <= steps; ++step) {
        wait(duration / steps);
        move(from + (to - from) * step / steps, finger);
    }
}

void Simulator::drag(Point from, Point to, int finger) {
    down(from, finger);
    wait(200);
    slide(from, to, 400, finger);
    wait(200);
    up(to, finger);
}

void Simulator::resize(double width, double height) {
    // Kept for the next launch, which sizes its stage from here.
    setup_.width = width;
    setup_.height = height;
    stage().resize(width, height);
}

void Simulator::background() {
    if (std::exchange(isInBackground_, true)) return;
    stage().releaseAll();
    runTurn([this] { device_.lifecycle().deactivated.emit(); });
}

void Simulator::foreground() {
    if (std::exchange(isInBackground_, false)) runTurn([this] { device_.lifecycle().activated.emit(); });
}

Picture Simulator::screen() const {
    const Rect area = stage().screen();
    Picture picture(static_cast<int>(area.width), static_cast<int>(area.height));
    // Opaque white, seen wherever the stage draws nothing.
    std::ranges::fill(picture.edit(), 0xFFFFFFFF);
    paint(makeDrawList(stage(), {.area = area}), picture);
    return picture;
}

bool Simulator::shot(const std::string& file) const {
    return writePng(screen(), file);
}

}  // namespace sim
