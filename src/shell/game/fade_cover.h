#pragma once

#include "runtime/container.h"
#include "shell/events.h"

namespace shell {

/// The black sheet behind which a mini-game and its scene change places. While it shows, it takes every touch.
class FadeCover final : public Container {
public:
    FadeCover();

    void fit(const Rect& screen);
    /// Darkens, calls `swap`, clears, and calls `then`.
    void dip(Callback<> swap, Callback<> then);

private:
    void clear(const Callback<>& then);
};

}  // namespace shell
