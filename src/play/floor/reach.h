#pragma once

#include <functional>
#include <vector>

#include "play/vocabulary.h"
#include "runtime/geometry.h"
#include "runtime/launch.h"

namespace play {

/// The buttons that stand still on the screen over every scene, as the floors see them from below. Where the camera
/// goes no further, at a scene's ends, a thing that came to rest under one could never be picked up again.
class ScreenButtons : public Service<ScreenButtons> {
public:
    /// Their boxes in a scene's units, from the screen's top left corner, as they stand while the scene rests. The
    /// shell sets it.
    std::function<std::vector<Rect>()> areas;
};

/// How far a thing's box must move, without leaving `zone`, to show at least a fingertip of itself beside each of the
/// areas that it lies under. Of the ways out, the shortest to a box that `isClear` is taken, or else the shortest.
Point intoReach(const Rect& thing, const std::vector<Rect>& covered, const Rect& zone,
                const std::function<bool(const Rect&)>& isClear);

}  // namespace play
