#pragma once

#include "core/activity.h"
#include "shell/events.h"

namespace shell {

/// The title screen. Its play button comes alive when the animation is over, and sends `START_COMPLETE` once.
class StartScene final : public IClipActivity {
public:
    StartScene();

    void onStart() override;
    void onStop() override;

private:
    void show(Clip& view);
    void showTitle();
    void offerPlay();
    void onPlayTapped();

    Weak<Clip> ani_;
    bool isStarted_ = false;
    Scope fitting_;
};

}  // namespace shell
