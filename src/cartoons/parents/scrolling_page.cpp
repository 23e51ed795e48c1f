/*
 * Scrolls a page's content between its top and a lower limit computed from the screen, and tells
 * taps on links from drags by comparing the tap with the point of the last press.
 */
#include "cartoons/parents/scrolling_page.h"

#include "cartoons/web_art.h"
#include "core/mouse_click.h"
#include "core/screen_solution.h"
#include "device/device.h"
#include "device/web.h"

namespace cartoons {

// `content()` reads `view_`, so `view_` must stay declared before `scroller_`.
ScrollingPage::ScrollingPage(Clip& view, double overhang)
    : view_(hold(view)),
      grip_(make<Shape>()),
      scroller_(content(), SlideCtrller::Direction::Y, 0, 0, 0),
      overhang_(overhang) {
    hide();
    content().addChildAt(*grip_, 0);
    content().on(TOUCH_DOWN, {*this, [this](const TouchEvent& touch) { press_ = touch.point; }});
}

void ScrollingPage::layout() {
    const ScreenSolution& fit = ScreenSolution::getInstance();
    view_->setPosition({0, fit.yPlaceHolder()});
    view_->child("bg").setScaleX(fit.scaleX());
    view_->child("bg").setScaleY(fit.scaleY());
    content().setScale(fit.curW() / DESIGN_WIDTH);

    // Cleared before measuring, so that the old grip does not count towards the content's bounds.
    grip_->clear();
    grip_->fill({0, 0, DESIGN_WIDTH, content().bounds().bottom()}, {.alpha = 0});
    // With 1000 pixels of room, an overhang of 10 and a content height of 1500, the limit is -490.
    // Content that fits gives 0 and stays put.
    scroller_.minVal = std::min(0.0, fit.curH() - fit.yPlaceHolder() + overhang_ - content().height());
    content().setY(std::max(content().y(), scroller_.minVal));
}

void ScrollingPage::show() {
    scroller_.reset();
    view_->setVisible(true);
}

void ScrollingPage::link(DisplayObject& button, std::function<std::string()> address) {
    const auto open = [this, address = std::move(address)](const TouchEvent& tap) {
        if (distance(tap.point, press_) >= MouseClick::TOO_FAR * content().scaleX()) return;
        if (const std::string url = address(); !url.empty()) device::current().web().openLink(url);
    };
    button.on(TOUCH_TAP, {*this, open});
}

void ScrollingPage::link(DisplayObject& button, const std::string& address) {
    link(button, [address] { return address; });
}

}  // namespace cartoons
