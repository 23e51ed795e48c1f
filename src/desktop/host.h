#pragma once

#include <chrono>
#include <functional>

#include "desktop/computer.h"
#include "desktop/pace.h"
#include "desktop/pointers.h"
#include "desktop/window.h"
#include "runtime/launch.h"

namespace desktop {

/// One launch in a window: the main loop, which feeds the runtime time and touches and shows what comes of them.
class Host {
public:
    explicit Host(const Folders& folders);

    /// Starts the app, and returns its exit status once it has ended or its window was closed.
    int run(const std::function<void()>& startApp);

private:
    runtime::Millis now() const;
    void sleep();
    void handle(const SDL_Event& event);
    void handle(const SDL_WindowEvent& event);
    void fitStage();
    void look();

    Window window_;
    Computer computer_;
    runtime::Launch launch_;  // ends before the device that it uses
    Pointers pointers_;
    Pace pace_;
    runtime::Rect stageArea_;  // in the window's pixels
    std::chrono::steady_clock::time_point started_ = std::chrono::steady_clock::now();
};

}  // namespace desktop
