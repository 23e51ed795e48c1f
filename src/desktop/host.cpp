/*
 * Drives one launch from its first turn to its exit status. Each round of run paints if a look is
 * due, sleeps until a frame or an event is due, moves the clock on, hands the waiting events to
 * the window and the pointers, and then lets computer_ deliver. The times given to pace_ and the
 * Clock come from now(), so they share one scale.
 */
#include "desktop/host.h"

#include <cmath>
#include <random>

#include "desktop/letterbox.h"
#include "runtime/stage.h"
#include "runtime/turn.h"

namespace desktop {

using runtime::Clock;
using runtime::stage;

Host::Host(const Folders& folders)
    : window_(folders.bundle / "icon.png"), computer_(folders), launch_(std::random_device()()) {
    device::attach(computer_);
    fitStage();
}

int Host::run(const std::function<void()>& startApp) {
    runtime::runTurn(startApp);
    while (!computer_.exitStatus()) {
        if (computer_.isInForeground() && pace_.isTimeToLook(now())) look();
        sleep();
        Clock::getInstance().advanceTo(now());
        // Stops as soon as an exit status is set; events still queued then go unhandled.
        for (SDL_Event event; !computer_.exitStatus() && SDL_PollEvent(&event);) handle(event);
        computer_.deliver();
    }
    // The listeners run in a turn of their own, before the status is read for the return.
    runtime::runTurn([this] { computer_.lifecycle().exiting.emit(); });
    return *computer_.exitStatus();
}

runtime::Millis Host::now() const {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - started_).count();
}

void Host::sleep() {
    const runtime::Millis nextFrame = Clock::getInstance().nextFrameTime();
    const runtime::Millis wakeTime = computer_.isInForeground() ? pace_.wakeTime(now(), nextFrame) : nextFrame;
    // The null event leaves whatever ended the wait in the queue, for run to poll. Rounding up
    // matters: 0.4 ms left waits 1 ms, where 0 would return at once and spin the loop.
    if (const double left = wakeTime - now(); left > 0)
        SDL_WaitEventTimeout(nullptr, static_cast<int>(std::ceil(left)));
}

void Host::handle(const SDL_Event& event) {
    window_.handle(event);
    pointers_.handle(event, window_.size());
    if (event.type == SDL_WINDOWEVENT) handle(event.window);
    if (event.type == SDL_QUIT) computer_.lifecycle().exit(0);
}

void Host::handle(const SDL_WindowEvent& event) {
    switch (event.event) {
    case SDL_WINDOWEVENT_SIZE_CHANGED:
    case SDL_WINDOWEVENT_DISPLAY_CHANGED: fitStage(); break;
    // Losing the focus only lets go of the pointers. The window may still be in view, so it stays
    // in the foreground and is painted on.
    case SDL_WINDOWEVENT_FOCUS_LOST: pointers_.releaseAll(); break;
    case SDL_WINDOWEVENT_MINIMIZED:
    case SDL_WINDOWEVENT_HIDDEN:
        pointers_.releaseAll();
        computer_.setInForeground(false);
        break;
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_SHOWN:
    case SDL_WINDOWEVENT_FOCUS_GAINED: computer_.setInForeground(true); break;
    }
}

void Host::fitStage() {
    const SDL_Point pixels = window_.sizeInPixels();
    stageArea_ = stageArea({1.0 * pixels.x, 1.0 * pixels.y});
    stage().resize(stageArea_.width, stageArea_.height);
}

void Host::look() {
    pace_.noteLook(now(), window_.refreshPeriod());
    const runtime::View view{stageArea_, runtime::Matrix::translation(stageArea_.topLeft()),
                             Clock::getInstance().between()};
    runtime::DrawList picture = runtime::makeDrawList(stage(), view);
    if (stageArea_.topLeft() != runtime::Point{}) {  // keep it off the bars
        picture.insert(picture.begin(), runtime::draw::Window{stageArea_});
        picture.emplace_back(runtime::draw::End{});
    }
    // pace_ hears of each look above, but of a change only when show returns true.
    if (window_.show(std::move(picture))) pace_.noteChange(now());
}

}  // namespace desktop
