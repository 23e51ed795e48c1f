#pragma once

#include "core/activity.h"
#include "shell/events.h"

namespace shell {

/// Shows a new player how the game is played. It sends `INTRO_COMPLETE` when its voice has finished, or as soon as it
/// is started if it has nothing to show.
class IntroMovie final : public IClipActivity {
public:
    IntroMovie();
    void onStart() override;

private:
    void show(Clip& view);
    void giveUp();
    void beginIfReady();
    void speak();

    Weak<Clip> ani_;
    bool hasFailed_ = false;
};

}  // namespace shell
