/*
 * Shows the popup, which grows from nothing over a dimmed screen, and leads to the corner or
 * closes.
 */
#include "cartoons/corner/new_video_hint.h"

#include "cartoons/corner/movies_controller.h"
#include "cartoons/web_art.h"
#include "core/lang_data.h"
#include "core/screen_solution.h"
#include "runtime/tween.h"

namespace cartoons {
namespace {

constexpr Millis GROW_TIME = 600;
constexpr double OVERSHOOT = 1.8;

}  // namespace

void NewVideoHint::init(Clip& view, Container& container) {
    view_ = hold(view);
    container_ = container;
    // The dimmer was added when the wrapper was made, so the view lies above it.
    wrapper_->addChild(view);
    view.child("txt").gotoAndStop(LangData::getInstance().lang);

    const auto watch = [this] {
        // The popup leaves first, so that the corner does not record it among the game's children.
        hide();
        MoviesController::getInstance().show();
    };
    view.child("btnVideo").on(TOUCH_TAP, {*this, watch});
    view.child("btnClose").on(TOUCH_TAP, {*this, &NewVideoHint::hide});
}

void NewVideoHint::layout(double width, double height) {
    scale_ = width / DESIGN_WIDTH;
    place(*view_, {width / 2, height / 2}, scale_);
    dimmer_.clear();
    dimmer_.fill({0, 0, width, height}, Colour::rgb(0x222222, 0.5));
}

void NewVideoHint::show() {
    if (!view_ || !container_) return;
    container_->addChild(*wrapper_);
    view_->setScale(0);
    // Stops an earlier growth, which would otherwise set the scale as well.
    growing_.cancel();
    // The curve passes the final scale and settles back. It is applied here, so the tween itself
    // runs linearly.
    const auto grow = [this](double t) { view_->setScale(scale_ * easeBack(t, OVERSHOOT)); };
    tweenValue(GROW_TIME, 0, 1, {growing_, grow}, {.ease = Ease::Linear});
}

}  // namespace cartoons
