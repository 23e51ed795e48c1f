#pragma once

#include "core/listener.h"
#include "runtime/display_object.h"

namespace core {

inline constexpr double DESIGN_WIDTH = 1920;
inline constexpr double DESIGN_HEIGHT = 1080;

/// The fit of the design space to the real screen. Its listeners hear of every change of the screen's size.
class ScreenSolution final : public Service<ScreenSolution>, private Listener<> {
public:
    ScreenSolution() : Listener("RESIZE") {}

    void init(double designWidth = DESIGN_WIDTH, double designHeight = DESIGN_HEIGHT);
    /// The screen now has this size in pixels.
    void update(double width, double height);

    using Listener::addListener;
    using Listener::removeListener;

    double curW() const { return curW_; }
    double curH() const { return curH_; }

    /// The scale at which the whole design just fits, and the one at which it just covers the screen.
    double scale() const { return std::min(scaleX(), scaleY()); }
    double maxScale() const { return std::max(scaleX(), scaleY()); }
    /// The stretch along each axis.
    double scaleX() const { return curW_ / sw_; }
    double scaleY() const { return curH_ / sh_; }

    /// The top left corner of the centred design.
    double xOffset() const { return (curW_ - sw_ * scale()) / 2; }
    double yOffset() const { return yPlaceHolder() + (curH_ - yPlaceHolder() - sh_ * scale()) / 2; }
    Point offset() const { return {xOffset(), yOffset()}; }

    /// The height kept free at the top for a banner, of which this app has none.
    double yPlaceHolder() const { return 0; }
    /// Lifts a dragged thing out from under the finger: the denser the screen, the more pixels a finger covers.
    double dragOffsetY() const { return dragOffsetY_; }

    // The screen's corners, and all of it, in a container's coordinates.
    Point getTopLeft(const DisplayObject& container, bool belowBanner = false) const;
    Point getTopRight(const DisplayObject& container) const;
    Point getBottomRight(const DisplayObject& container) const;
    Rect getViewport(const DisplayObject& container) const;

private:
    double sw_ = DESIGN_WIDTH;
    double sh_ = DESIGN_HEIGHT;
    double curW_ = DESIGN_WIDTH;
    double curH_ = DESIGN_HEIGHT;
    double dragOffsetY_ = 0;
};

}  // namespace core
