#pragma once

#include "minigames/vocabulary.h"
#include "runtime/container.h"

namespace minigames {

/// The flying game's background: one wide picture, laid end to end, over which the screen moves like a window.
class FlyingLandscape final : public Container {
public:
    explicit FlyingLandscape(const Rect& viewport);

    /// The window's top left corner in the picture. Its x runs on without end.
    Point offset() const { return offset_; }
    /// How far the window has risen since `reset`.
    double movedY() const { return startY() - offset_.y; }

    /// At the left edge, just above the lowest position.
    void reset();
    void scroll(Point by);
    /// The window's share of the hero's vertical step `dy`; the rest is the hero's own. The window keeps the hero on
    /// the screen's middle line for as long as the picture allows.
    double shareOf(double dy, double heroY) const;

private:
    double lowestY() const;
    double startY() const { return lowestY() - 28; }

    Rect viewport_;
    Point offset_;
};

}  // namespace minigames
