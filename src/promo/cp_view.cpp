/*
 * Shows the promoted apps as a column of icons that can be dragged, tapped and left to spring
 * back. Once on the stage it lays itself out, asks CPManager for the icons and listens for
 * presses. Moves then scroll the list, and the release either clicks an icon or starts the spring.
 * The drag and the spring share motion_, so cancelling it ends whichever is running.
 */
#include "promo/cp_view.h"

#include "core/screen_solution.h"
#include "runtime/stage.h"

namespace promo {
namespace {

// The column.
constexpr Point CORNER{220, 10};  // from the screen's top right corner
constexpr double WINDOW_TOP = 57;
constexpr double FOOTER_TOP = 1019.25;

// The list in it. Its heights are stretched with the banner, so that the icons fill it at every shape of screen.
constexpr double LIST_INSET = 85;
constexpr double MAX_Y = 0;  // where it rests at its start
constexpr double ICON_SCALE = 150.0 / 190;
constexpr double FIRST_ICON = 145;
constexpr double ICON_PITCH = 165;

// Touch.
constexpr double ICON_REACH = 70;
constexpr Millis TOO_SLOW = 500;
constexpr double TOO_FAR = 100;
constexpr double SPRING_SPEED = 1;  // units per millisecond

}  // namespace

CPView::CPView(const Symbol& art) : Clip(art) {
    list_.setX(maskView_.x() + LIST_INSET);
    list_.setMask(&maskView_);
    list_.setTakesChildrensTouches(true);
    setVisible(false);
    once(ADDED_TO_STAGE, {*this, &CPView::start});
}

void CPView::setWanted(bool isWanted) {
    isWanted_ = isWanted;
    setVisible(isWanted && list_.numChildren() > 0);
}

void CPView::start() {
    ScreenSolution::getInstance().addListener({*this, &CPView::layOut});
    layOut();
    // Comes after layOut, because a list that is already here is filled at once and placed with
    // stretch_.
    CPManager::getInstance().getCps({*this, &CPView::fill});
    on(TOUCH_DOWN, {*this, &CPView::onPress});
}

void CPView::layOut() {
    const ScreenSolution& fit = ScreenSolution::getInstance();
    setScale(fit.scale());
    setPosition({fit.curW() - CORNER.x * fit.scale(), CORNER.y * fit.scaleY()});

    // The whole view is scaled evenly by scale, so heights need the rest. With scale 1 and scaleY
    // 1.2, stretch_ is 1.2 and the icons stand 198 apart instead of 165.
    const double before = std::exchange(stretch_, fit.scaleY() / fit.scale());
    for (const auto part : {"bg", "maskView", "footer"}) child(part).setScaleY(stretch_);
    maskView_.setY(WINDOW_TOP * stretch_);
    child("footer").setY(FOOTER_TOP * stretch_);
    placeIcons();
    // The scroll position is carried over to the new heights: -330 at a stretch of 1 becomes -396
    // at 1.2, if the list is that long.
    scrollTo(std::clamp(list_.y() * stretch_ / before, minY(), MAX_Y));
}

void CPView::placeIcons() {
    double y = FIRST_ICON * stretch_;
    for (IconItem* icon : list_.children<IconItem>()) {
        icon->setPosition({0, y});
        y += ICON_PITCH * stretch_;
    }
}

void CPView::fill(const CPManager::Icons& icons) {
    for (const auto& icon : icons) {
        icon->setScale(ICON_SCALE);
        list_.addChild(*icon);
    }
    placeIcons();
    setWanted(isWanted_);
    scrollTo(MAX_Y);
}

void CPView::scrollTo(double y) {
    list_.setY(y);
    const Rect viewport = ScreenSolution::getInstance().getViewport(list_);
    for (IconItem* icon : list_.children<IconItem>()) icon->updateView(viewport);
}

double CPView::minY() const {
    // The window shows a few icons whole; each one more moves the end by a pitch, so a list that fits stays put.
    const double pitch = ICON_PITCH * stretch_;
    // With a window of 900 and a pitch of 165, 5 icons show whole, so a list of 8 ends at -495.
    const int shown = int(std::floor(maskView_.height() / pitch));
    return MAX_Y - std::max(0, list_.numChildren() - shown) * pitch;
}

void CPView::onPress(const TouchEvent& touch) {
    const Point point = globalToLocal(touch.point);
    press_ = {.finger = touch.id, .time = now(), .start = point, .last = point};

    const std::vector<IconItem*> icons = list_.children<IconItem>();
    const auto pressed = std::ranges::find_if(icons, [&](const IconItem* icon) {
        const Point apart = icon->position() - list_.globalToLocal(touch.point);
        return std::abs(apart.x) < ICON_REACH && std::abs(apart.y) < ICON_REACH;
    });
    if (pressed != icons.end()) press_.icon = *pressed;

    // A new press ends the spring and takes over from an earlier finger.
    motion_.cancel();
    stage().on(TOUCH_MOVE, {motion_, [this](const TouchEvent& moved) { onMove(moved); }});
    stage().on(TOUCH_UP, {motion_, [this](const TouchEvent& lifted) { onRelease(lifted); }});
}

void CPView::onMove(const TouchEvent& touch) {
    if (touch.id != press_.finger) return;
    const Point point = globalToLocal(touch.point);
    const double dy = point.y - std::exchange(press_.last, point).y;
    // Only a pull further past an end is halved: at y 5, a dy of 20 leads to 15, while a dy of -20
    // counts in full.
    const bool isPastEnd = dy > 0 ? list_.y() > MAX_Y : list_.y() < minY();
    scrollTo(list_.y() + (isPastEnd ? dy / 2 : dy));
}

void CPView::onRelease(const TouchEvent& touch) {
    if (touch.id != press_.finger) return;
    motion_.cancel();
    // Only the two ends of the touch are compared, so a finger that wanders and comes back in time
    // still taps.
    const bool isTap = now() - press_.time < TOO_SLOW && distance(globalToLocal(touch.point), press_.start) < TOO_FAR;
    if (isTap && press_.icon) return press_.icon->handleClick();
    Ticker::getInstance().addListener({motion_, [this](const TickInfo& tick) { springBack(tick); }});
}

void CPView::springBack(const TickInfo& tick) {
    const double rest = std::clamp(list_.y(), minY(), MAX_Y);
    const double step = SPRING_SPEED * tick.dt;
    // Clamping the rest position to one step either way lands exactly on it, which the comparison
    // below needs. From 40, with a dt of 16, the list goes to 24, 8 and 0.
    scrollTo(std::clamp(rest, list_.y() - step, list_.y() + step));
    if (list_.y() == rest) motion_.cancel();
}

}  // namespace promo
