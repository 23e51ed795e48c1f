#pragma once

#include <deque>

#include "runtime/clip.h"

namespace runtime {

/// The clips that play, on or off the display, and those whose hook is due. The clock drives it.
class Timelines : public Service<Timelines> {
public:
    void addPlaying(Clip& clip) { playing_.emplace_back(clip); }
    void addHookDue(Clip& clip) { hooksDue_.emplace_back(clip); }

    /// Moves each playing clip on by one frame. Clips that come into being on the way show their first.
    void advance();
    void runHooks();

private:
    std::vector<Weak<Clip>> playing_;
    std::deque<Weak<Clip>> hooksDue_;
};

}  // namespace runtime
