/*
 * Runs the booth through hooks on its clips. A button plays the blind, whose hook swaps the
 * backdrop behind it. The shutter plays the light, whose hook calls print; that captures the
 * stage, puts a Photo in the slot and slides it out. isCapturing_ stays set from the press until
 * the print is fully out, so a second press in between does nothing.
 */
#include "scenes/factory/photo_booth.h"

#include "core/log_app.h"
#include "core/sound_ctrller.h"
#include "play/holders/riders.h"
#include "runtime/bitmap_painter.h"
#include "runtime/library.h"
#include "runtime/tween.h"
#include "scenes/common/photo.h"

namespace factory {
namespace {

constexpr double STAGE_BACK = 296;
constexpr double STAGE_FRONT = 363;
constexpr int STAGE_DEPTH = 2;  // before the backdrop and its blind

constexpr int BLIND_DOWN = 7;
constexpr int LIGHT_CHARGING = 2;
constexpr int LIGHT_FLASHED = 11;

constexpr Rect VIEWFINDER{-188, -53, 280, 378};
constexpr Rect PRINT{0, 0, 82, 104};  // in the slot
constexpr double SLOT_LIP = -2;
constexpr Millis PRINTING_TIME = 300;

}  // namespace

PaiZhaoTing::PaiZhaoTing(const Symbol& art)
    : Surface(art, {.key = "bcgc_paizhaoting",
                    .placeArea = Rect{-364, -207, 604, 551},
                    .defaults = {{"ui.base.Person", -47.8, 323.75, "Person2"}}}) {
    setChildIndex(layer(), STAGE_DEPTH);
    slot_.removeChildren();
    backdrop_.stop();
    blind_.setHook(BLIND_DOWN, {*this, [this] { backdrop_.gotoAndStop(bgFrame_); }});
    light_.gotoAndStop(light_.totalFrames());
    light_.setHook(LIGHT_FLASHED, {*this, &PaiZhaoTing::print});
    light_.setIgnoresTouches(true);
}

double PaiZhaoTing::settle(const Landing& at) const {
    return at.foot < STAGE_BACK ? at.fallTo(STAGE_BACK) : at.liftTo(STAGE_FRONT);
}

void PaiZhaoTing::turnBackdrop(std::string_view button, int step, const std::string& analyticsEvent) {
    // One change at a time: bgFrame_ must not move on again before the blind has finished.
    if (blind_.isPlaying()) return;
    LogApp::getInstance().logEvent(analyticsEvent);
    showFx("audio/bengchuang/switch.mp3");
    child(button).play();
    const int backdrops = backdrop_.totalFrames();
    // Frames count from 1, and adding the total keeps the remainder from going negative. With 5
    // backdrops, a step of -1 from frame 1 gives (0 - 1 + 5) % 5 + 1 = 5.
    bgFrame_ = (bgFrame_ - 1 + step + backdrops) % backdrops + 1;
    blind_.play();
}

void PaiZhaoTing::pressShutter() {
    if (std::exchange(isCapturing_, true)) return;
    LogApp::getInstance().logEvent("拍照");
    light_.gotoAndPlay(LIGHT_CHARGING);
    showFx("audio/bengchuang/camera.mp3");
}

std::shared_ptr<Picture> PaiZhaoTing::capture() {
    constexpr double SCALE = Photo::WIDTH / VIEWFINDER.width;
    // Moves the viewfinder's corner from (-188, -53) to the photo's origin, then scales its 280
    // units of width to the photo's.
    const View view{.area = {0, 0, Photo::WIDTH, Photo::HEIGHT},
                    .matrix = Matrix::scaling(SCALE, SCALE) * Matrix::translation(Point{} - VIEWFINDER.topLeft())};
    auto picture = std::make_shared<Picture>(Photo::WIDTH, Photo::HEIGHT);
    // Opaque white, for wherever the drawing leaves the picture uncovered.
    std::ranges::fill(picture->edit(), 0xffffffff);
    // Hidden only while painting, so a blind that is halfway through a change does not get into
    // the photo.
    blind_.setVisible(false);
    paint(makeDrawList(*this, view), *picture);
    blind_.setVisible(true);
    return picture;
}

void PaiZhaoTing::print() {
    light_.stop();
    const auto picture = capture();
    releaseOccupant(slot_, *this);
    slot_.add<Photo>(symbol(Photo::CLASS_PATH), picture).setPosition(PRINT.centre());

    // Touches stay off until the slide ends, so the print cannot be taken while partly out.
    slot_.setIgnoresTouches(true);
    slideOut(0);
    tweenValue(PRINTING_TIME, 0, PRINT.height, {*this, &PaiZhaoTing::slideOut},
               {.ease = Ease::Linear, .then = {*this, [this] {
                                                   slot_.setIgnoresTouches(false);
                                                   isCapturing_ = false;
                                               }}});
}

/// Shows the top `height` of the print above the lip of the slot.
void PaiZhaoTing::slideOut(double height) {
    // Window and position change together, which holds the lower edge at the lip: at height 52 the
    // slot is at -54, and -54 + 52 = -2.
    slot_.setWindow(Rect{0, 0, PRINT.width, height});
    slot_.setY(SLOT_LIP - height);
}

}  // namespace factory
