#pragma once

#include <cstdint>

#include "runtime/geometry.h"

namespace runtime {

/// Remembers where an object was before the latest frame moved it, so that a fast screen can show it on its way.
/// Only the painter looks at this. What a finger or a tween moves, and what jumps, is shown where it is.
class Smoothing {
public:
    void noteChange(const Pose& from, const Pose& to);
    /// The object does not glide during this frame.
    void noteJump();

    bool glides() const;
    /// `between` of the way from the earlier pose to `current`.
    Pose onTheWayTo(const Pose& current, double between) const;

private:
    Pose before_;
    std::int64_t movedInFrame_ = -1;
    std::int64_t jumpedInFrame_ = -1;
};

}  // namespace runtime
