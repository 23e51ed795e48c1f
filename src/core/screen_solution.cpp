/*
 * Keeps the screen's size for the scales and offsets, and maps the screen's corners into a
 * container's coordinates. The sizes must be set before the corners are asked for, or the design
 * size stands in for the screen.
 */
#include "core/screen_solution.h"

#include "device/capabilities.h"
#include "device/device.h"

namespace core {

void ScreenSolution::init(double designWidth, double designHeight) {
    sw_ = designWidth;
    sh_ = designHeight;
    dragOffsetY_ = 0;
}

void ScreenSolution::update(double width, double height) {
    curW_ = width;
    curH_ = height;
    broadcast();
    // At 72 dpi or less the offset is 0; at 144 it is -(2 - 1) * 20 = -20, upwards.
    dragOffsetY_ = -std::max(device::current().capabilities().screenDPI / 72 - 1, 0.0) * 20;
}

Point ScreenSolution::getTopLeft(const DisplayObject& container, bool belowBanner) const {
    return container.globalToLocal({0, belowBanner ? yPlaceHolder() : 0});
}

Point ScreenSolution::getTopRight(const DisplayObject& container) const {
    return container.globalToLocal({curW_, 0});
}

Point ScreenSolution::getBottomRight(const DisplayObject& container) const {
    return container.globalToLocal({curW_, curH_});
}

Rect ScreenSolution::getViewport(const DisplayObject& container) const {
    // A mirrored container sees the corners swapped.
    return Rect::spanning(getTopLeft(container), getBottomRight(container));
}

}  // namespace core
