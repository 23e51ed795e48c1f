/*
 * Turns a ring of scenes, three covers at a time, under a finger or by itself. A press starts
 * following one finger, its moves shift the covers, and its release is taken as a tap or a swipe,
 * either of which ends in a flip driven by the ticker. Dragging and flipping share moveRing, which
 * also carries end covers round. A cover's current frame is its scene number, so the array's order
 * and the frames are the ring's state.
 */
#include "shell/screens/book_selector.h"

#include "core/screen_solution.h"
#include "core/sound_ctrller.h"
#include "runtime/stage.h"
#include "shell/scene_table.h"
#include "shell/screens/screen_package.h"

namespace shell {
namespace {

constexpr double PROMENADE = 950;   // the line that the covers stand on
constexpr double COVER_FOOT = 500;  // below a cover's origin
constexpr double OPENING_SCALE = 0.8;
constexpr double WRAP_MARGIN = 600;  // beyond the screen's edge
constexpr double SHORTEST_SWIPE = 100;
constexpr double FIRST_FLIP_STEP = 40;
constexpr double FLIP_SPEED = 1;

// Lowers the origin as the cover shrinks, so that its foot stays on the line: y is 550 at scale
// 0.8 and 750 at 0.4.
void stand(Clip& cover, double x, double scale) {
    cover.setScale(scale);
    cover.setPosition({x, PROMENADE - COVER_FOOT * scale});
}

}  // namespace

BookSelector::BookSelector(int bookId) : IClipActivity("BookSelector") {
    once(REMOVED_FROM_STAGE, {*this, [this] {
                                  for (Scope* scope : {&shown_, &following_, &flipping_}) scope->cancel();
                              }});
    // The ring is measured against the screen, so it waits until it is there.
    once(ADDED_TO_STAGE,
         {*this, [this, bookId] {
              loadScreenPackage(*this, "book_selector", {shown_, [this, bookId](Clip& view) { show(view, bookId); }});
          }});
}

int BookSelector::getBookId(int bookId, int steps) {
    // Adding SCENE_COUNT keeps the remainder from going negative: one step back from scene 1 is (0
    // - 1 + 7) % 7 + 1 = 7. This holds for steps down to -SCENE_COUNT.
    return (bookId - 1 + steps + SCENE_COUNT) % SCENE_COUNT + 1;
}

void BookSelector::show(Clip& view, int bookId) {
    addChild(view);
    books_ = {view.child("book1"), view.child("book"), view.child("book2")};
    for (int steps : {-1, 0, 1}) books_[steps + 1]->gotoAndStop(getBookId(bookId, steps));
    layOut();
    ScreenSolution::getInstance().addListener({shown_, [this] { layOut(); }});
    on(TOUCH_DOWN, {*this, &BookSelector::onPress});
    playMusic();
}

void BookSelector::layOut() {
    // The distance left was measured in the old viewport, so a running flip can't go on.
    flipping_.cancel();
    viewport_ = ScreenSolution::getInstance().getViewport(*this);
    place(left(), viewport_.left());
    stand(middle(), centerX(), OPENING_SCALE);
    place(right(), viewport_.right());
}

void BookSelector::place(Clip& cover, double x) const {
    // The scale is 0.7 at the centre and 0.4 at the screen's edge. The opening 0.8 lasts until the
    // ring is first moved, even by 0.
    stand(cover, x, 0.7 - std::abs(x - centerX()) / halfW() * 0.3);
}

void BookSelector::moveRing(double dx) {
    for (const auto& cover : books_) place(*cover, cover->x() + dx);
    if (dx < 0 && left().x() < viewport_.left() - WRAP_MARGIN) wrap(1);
    if (dx > 0 && right().x() > viewport_.right() + WRAP_MARGIN) wrap(-1);
}

/// Takes the cover that has run off one end round to the other: to the right for 1, to the left for -1.
void BookSelector::wrap(int direction) {
    // After the rotation middle() is already the new middle, and the moved cover takes its place
    // and frame from it. With scenes 1, 2, 3 and direction 1 the ring becomes 2, 3, 4.
    std::ranges::rotate(books_, direction > 0 ? books_.begin() + 1 : books_.end() - 1);
    Clip& moved = *books_[1 + direction];
    moved.setX(middle().x() + direction * halfW());
    moved.snap();
    moved.gotoAndStop(getBookId(middle().currentFrame(), direction));
    playMusic();
}

void BookSelector::playMusic() const {
    SoundCtrller::getInstance().showMusic(storeInfo(middle().currentFrame()).bg);
}

void BookSelector::onPress(const TouchEvent& touch) {
    if (finger_) return;
    flipping_.cancel();
    const double x = globalToLocal(touch.point).x;
    finger_ = {.id = touch.id, .firstX = x, .lastX = x};
    stage().on(TOUCH_MOVE, {following_, [this](const TouchEvent& move) { onMove(move); }});
    stage().on(TOUCH_UP, {following_, [this](const TouchEvent& release) { onRelease(release); }});
}

void BookSelector::onMove(const TouchEvent& touch) {
    if (touch.id != finger_->id) return;
    const double x = globalToLocal(touch.point).x;
    moveRing(x - std::exchange(finger_->lastX, x));
}

void BookSelector::onRelease(const TouchEvent& touch) {
    if (touch.id != finger_->id) return;
    // Measured from the press, so a finger that wanders off and returns to within 100 still makes
    // a tap.
    const double total = globalToLocal(touch.point).x - finger_->firstX;
    following_.cancel();
    finger_.reset();
    if (std::abs(total) < SHORTEST_SWIPE) {
        onTap(touch.point);
    } else {
        onSwipe(total);
    }
}

void BookSelector::onTap(Point onScreen) {
    const auto isTapped = [&](const Clip& cover) { return cover.screenBounds().contains(onScreen); };
    if (!isTapped(middle())) return flipTo(isTapped(left()) ? left() : isTapped(right()) ? right() : middle());

    const int bookId = middle().currentFrame();
    flipTo(middle());
    // Goes before the event, so that no further press can lead to a second SELECT_BOOK.
    off(TOUCH_DOWN, {*this, &BookSelector::onPress});
    bubble(SELECT_BOOK, bookId);
}

void BookSelector::onSwipe(double total) {
    const double offset = middle().x() - centerX();
    // On a screen 1920 wide, a swipe of -601 wraps the ring and leaves the new middle cover at
    // 1319, an offset of 359. The signs differ, so that cover is brought in; going by the offset
    // alone would flip back to the left one.
    const bool isStillArriving = offset * total < 0;  // the swipe has already made it the middle one
    if (std::abs(offset) < halfW() * 0.3 || isStillArriving) return flipTo(middle());
    flipTo(offset > 0 ? left() : right());
}

void BookSelector::flipTo(const Clip& cover) {
    flipLeft_ = centerX() - cover.x();
    Ticker::getInstance().addListener({flipping_, [this](const TickInfo& info) { onTick(info); }});
    stepFlip(FIRST_FLIP_STEP);
}

void BookSelector::onTick(const TickInfo& info) {
    stepFlip(FLIP_SPEED * info.dt);
}

void BookSelector::stepFlip(double most) {
    const double step = std::clamp(flipLeft_, -most, most);
    moveRing(step);
    // The last step equals what is left, so the comparison with 0 can be exact. With a dt of 16, a
    // distance of 100 goes as 40, 16, 16, 16 and 12.
    flipLeft_ -= step;
    if (flipLeft_ == 0) flipping_.cancel();
}

}  // namespace shell
