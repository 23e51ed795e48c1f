/*
 * Changes views behind a sliding cloth. runCurtain puts a MaskDark on the curtain layer, attaches
 * the callback and starts it; the mask slides in, swaps the views while the screen is covered,
 * holds, slides out, then removes itself and reports completion. That takes 500 + 2000 + 500 ms.
 * The art is one instance per launch, which each mask takes in as its child.
 */
#include "shell/curtain.h"

#include "core/game_data.h"
#include "runtime/library.h"
#include "runtime/shape.h"
#include "runtime/timers.h"
#include "runtime/tween.h"
#include "shell/design_fit.h"

namespace shell {
namespace {

constexpr Point CLOTH_HALF_SIZE{1380, 760};  // of its solid part
constexpr double CLOTH_HALF_WIDTH_WITH_HEM = 1580;

}  // namespace

ZhuanChang::ZhuanChang() : Clip(symbol("ZhuanChang")) {
    ani_.stop();
}

void ZhuanChang::slideTo(double x) {
    const Rect screen = ScreenSolution::getInstance().getViewport(*this);
    // Never below 1, and large enough for the solid part to cover the screen both ways: a width of
    // 3312 needs 1656 / 1380 = 1.2.
    const double scale = std::max({1.0, screen.width / 2 / CLOTH_HALF_SIZE.x, screen.height / 2 / CLOTH_HALF_SIZE.y});
    const double outOfSight = screen.width / 2 + CLOTH_HALF_WIDTH_WITH_HEM * scale;
    // Runs from -1 at START through 0 at MIDDLE to 1 at END. The halves are 1411 and 1425 long, so
    // each is divided by its own length.
    const double partOfTheWay = (x - MIDDLE) / (x < MIDDLE ? MIDDLE - START : END - MIDDLE);
    ani_.setX(x);
    cloth_.setScale(scale);
    cloth_.setX(screen.centre().x + partOfTheWay * outOfSight);
}

MaskController::MaskController(DisplayObject& curView, DisplayObject& nextView)
    : curView_(curView), nextView_(nextView) {
    constexpr double ANY_SCREEN = 1e5;
    add<Shape>(Rect{0, 0, ANY_SCREEN, ANY_SCREEN}, Colour{.alpha = 0});
    on(TOUCH_DOWN, {*this, [](Event& press) { press.consume(); }});
}

void MaskController::maskComplete() {
    removeFromParent();
    dispatch(MASK_COMPLETE);
}

void MaskDark::start() {
    addChild(curtain_);
    keepDesignFit(curtain_, *this);
    if (nextView_) nextView_->setVisible(false);
    slide(ZhuanChang::START, ZhuanChang::MIDDLE, {*this, &MaskDark::swapViews});
}

void MaskDark::slide(double from, double to, Callback<> then) {
    curtain_.ani().gotoAndStop(1);
    curtain_.slideTo(from);
    tweenValue(SLIDE, from, to, {*this, [this](double x) { curtain_.slideTo(x); }},
               {.ease = Ease::Linear, .then = std::move(then)});
}

void MaskDark::swapViews() {
    // Both views are held weakly, as either may have gone while the cloth slid in.
    if (nextView_) nextView_->setVisible(true);
    if (curView_) curView_->setVisible(false);
    curtain_.ani().playOnce();
    after(HOLD, {*this, &MaskDark::open});
}

void MaskDark::open() {
    slide(ZhuanChang::MIDDLE, ZhuanChang::END, {*this, [this] { maskComplete(); }});
}

void runCurtain(DisplayObject& curView, DisplayObject& nextView, Callback<> then) {
    auto& transition = GameData::getInstance().zcLayer->add<MaskDark>(curView, nextView);
    transition.once(MASK_COMPLETE, {transition, std::move(then)});
    transition.start();
}

}  // namespace shell
