/*
 * Turns finger moves, coasting and calls from code into one scene position, which moveTo stores
 * and reports. While a finger is down, its moves shift the scene and the ticks merely measure
 * speed. After the release the ticks carry the scene on until it is slow, or, if it was pulled
 * past its limit, a tween brings it back.
 */
#include "shell/game/camera.h"

#include "core/screen_solution.h"
#include "play/floor/measures.h"
#include "runtime/stage.h"
#include "runtime/tween.h"

namespace shell {
namespace {

constexpr double MARGIN = play::FLOOR_MARGIN;  // which only the rubber band shows

// Speeds are in units per millisecond; what is kept is per tick.
constexpr double TOP_SPEED = 4;
constexpr double SLOWEST_COAST = 0.1;
constexpr double KEPT_WHILE_RESTING = 0.95;
constexpr double KEPT_WHILE_COASTING = 0.8;
constexpr Millis GLIDE_BACK = 200;

}  // namespace

Camera::Camera(DisplayObject& gameLayer, Callback<double> onMove) : gameLayer_(gameLayer), onMove_(std::move(onMove)) {
    gameLayer.on(TOUCH_DOWN, {*this, &Camera::onPress});
}

void Camera::frame(double sceneWidth, double anchorX) {
    // Glide and coast both end here, or they would go on moving the new scene.
    gliding_.cancel();
    stopTicking();
    sceneWidth_ = sceneWidth;
    moveTo(withinRest(screenWidth() - anchorX));
}

void Camera::scrollBy(double dx) {
    moveTo(withinRest(position_ + dx));
}

double Camera::screenWidth() const {
    return ScreenSolution::getInstance().getViewport(gameLayer_).width;
}

double Camera::withinRest(double position) const {
    // With a screen of 1000, a scene of 3000 and a margin of 100, rest lies from -2100 to -100.
    // For a scene narrower than the screen the bounds cross, which std::clamp does not allow; here
    // the outer min wins and gives -MARGIN.
    return std::min(std::max(position, screenWidth() - sceneWidth_ - MARGIN), -MARGIN);
}

void Camera::moveTo(double position) {
    position_ = position;
    onMove_(position);
}

void Camera::onPress(const TouchEvent& touch) {
    if (touchedId_) return;
    touchedId_ = touch.id;
    lastX_ = gameLayer_.globalToLocal(touch.point).x;
    lastStep_ = speed_ = 0;
    Ticker::getInstance().addListener({*this, &Camera::onTick});
    stage().on(TOUCH_MOVE, {*this, &Camera::onMove});
    stage().on(TOUCH_UP, {*this, &Camera::onRelease});
}

void Camera::onMove(const TouchEvent& touch) {
    if (touch.id != touchedId_) return;
    const double x = gameLayer_.globalToLocal(touch.point).x;
    lastStep_ = x - std::exchange(lastX_, x);

    // A pull across the whole screen just uses up the margin.
    const double wanted = position_ + lastStep_ * (isStretched() ? MARGIN / screenWidth() : 1);
    const double rest = withinRest(wanted);
    moveTo(std::clamp(wanted, rest - MARGIN, rest + MARGIN));
}

void Camera::onRelease(const TouchEvent& touch) {
    if (touch.id != touchedId_) return;
    touchedId_.reset();
    stage().off(TOUCH_MOVE, {*this, &Camera::onMove});
    stage().off(TOUCH_UP, {*this, &Camera::onRelease});
    if (!isStretched()) return;

    // Ticking has to stop first: scrollBy would snap the scene to its limit and leave nothing to
    // glide.
    stopTicking();
    gliding_.cancel();
    tweenValue(GLIDE_BACK, position_, withinRest(position_), {gliding_, [this](double position) { moveTo(position); }},
               {.ease = Ease::Linear});
}

void Camera::onTick(const TickInfo& info) {
    if (touchedId_) {
        if (info.dt <= 0) return;
        // A finger held still loses its swing: after 60 ticks under 5% of the last step is left,
        // so the release hardly coasts.
        lastStep_ *= KEPT_WHILE_RESTING;
        speed_ = std::clamp(lastStep_ / info.dt, -TOP_SPEED, TOP_SPEED);
        return;
    }
    scrollBy(speed_ * info.dt);
    // Even from the top speed of 4 this falls below 0.1 after 17 ticks.
    speed_ *= KEPT_WHILE_COASTING;
    if (std::abs(speed_) < SLOWEST_COAST) stopTicking();
}

void Camera::stopTicking() {
    speed_ = 0;
    Ticker::getInstance().removeListener({*this, &Camera::onTick});
}

}  // namespace shell
