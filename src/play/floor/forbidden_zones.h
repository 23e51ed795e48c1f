#pragma once

#include "play/floor/curves.h"
#include "runtime/clip.h"

namespace play {

/// One push out of a forbidden area. The sign of `offset` is the way, its size the gap left beyond the edge.
struct AdjustMethod {
    enum Direction { X, Y };

    Direction direction;
    double offset;
};

/// A rectangle in which nothing may come to rest.
struct DisableArea {
    Rect rect;
    std::vector<AdjustMethod> adjustMethods;

    void addAdjustPolicy(AdjustMethod method) { adjustMethods.push_back(method); }
    /// The move that takes a thing's box out of it, if one is needed.
    std::optional<Point> adjust(const Rect& thing) const;
};

/// One segment of a boundary.
struct DisableTrapezoid {
    LineVo line;
    int moveDir = 1;  ///< 1: things rest on or below it; otherwise on or above

    std::optional<Point> handleView(const Rect& thing) const;
};

/// A clip of a scene's "areaViews", whose bounds are a forbidden area.
class DisableShape : public Clip {
public:
    explicit DisableShape(const Symbol& art, std::vector<AdjustMethod> pushes = {})
        : Clip(art), policies(std::move(pushes)) {}

    const std::vector<AdjustMethod> policies;
};

/// A boundary through its children "p1", "p2" and so on.
class DisableLine final : public DisableShape {
public:
    explicit DisableLine(const Symbol& art) : DisableShape(art) {}

    int moveDir = 1;
};

/// What keeps things off a scene's walls and sky.
class ForbiddenZones {
public:
    /// Reads the shapes among the children of `areaViews`, in the coordinates of `floor`.
    void read(const Container& areaViews, const Container& floor);

    /// How far a thing's box must move: out of each area at most once, then onto the first boundary it is beyond.
    Point pushOut(const Rect& thing) const;

private:
    std::vector<DisableArea> disableAreas_;
    std::vector<DisableTrapezoid> disableTrapezoids_;
};

}  // namespace play
