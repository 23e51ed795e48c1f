/*
 * Places a view anew from its original pose whenever the screen's fit changes. The constructor
 * waits for the stage if need be, `start` subscribes and places the view once, and `destroy` ends
 * the subscriptions.
 */
#include "core/auto_resize.h"

#include "core/screen_solution.h"
#include "runtime/container.h"

namespace core {

AutoResize::AutoResize(DisplayObject& view) : view_(view), design_(view.pose()) {
    if (view.isOnStage()) {
        start();
    } else {
        view.once(ADDED_TO_STAGE, {*this, &AutoResize::start});
    }
}

void AutoResize::start() {
    view_->on(REMOVED_FROM_STAGE, {*this, &AutoResize::destroy});
    ScreenSolution::getInstance().addListener({*this, &AutoResize::update});
    update();
}

void AutoResize::destroy() {
    cutLifeline();
    view_ = nullptr;
}

double AutoResize::Anchor::onScreen(double design, double stretch, double scale) const {
    // With `reference` 1920, `design` 1820, `stretch` 1.5 and `scale` 1, the relative policy gives
    // 2880 - 100 = 2780, still 100 from the edge; the proportional one gives 2730.
    return policy == TYPE_AUTO ? design * stretch : reference * stretch - (reference - design) * scale;
}

void AutoResize::update() {
    if (!view_ || !view_->parent()) return;
    const ScreenSolution& fit = ScreenSolution::getInstance();
    const Container& parent = *view_->parent();

    // Scaling starts from `design_`, not from the current scale, so repeated updates don't add up.
    view_->setScaleX(design_.scaleX * fit.scale());
    view_->setScaleY(design_.scaleY * fit.scale());

    const Point design = parent.localToGlobal(design_.position);
    Point place = parent.globalToLocal(
        {x_.onScreen(design.x, fit.scaleX(), fit.scale()), y_.onScreen(design.y, fit.scaleY(), fit.scale())});
    const bool hugsBottom = y_.policy == TYPE_RELATIVE && y_.reference == DESIGN_HEIGHT;
    if (!hugsBottom) place.y += fit.yPlaceHolder();
    view_->setPosition(place);
}

}  // namespace core
