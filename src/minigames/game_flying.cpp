/*
 * Runs the flying game on two listeners in turn: `fly` from the first tap to the crash, then the
 * drop until the result shows. A tap sets the vertical speed, and each tick splits the step
 * between the rabbit and the landscape window. The window's share moves the columns the other way.
 * Only one coming column is planned ahead, in `nextPt_`, which scrolls with the world until it is
 * near enough to be placed. Heights are screen coordinates and grow downward.
 */
#include "minigames/game_flying.h"

#include "core/lang_data.h"
#include "core/sound_ctrller.h"
#include "runtime/chance.h"
#include "runtime/tween.h"

namespace minigames {
namespace {

// Speeds are units a millisecond.
constexpr double YSPEED = -0.8;  // what a tap gives
// With a tap's -0.8 the climb lasts 800 ms and gains 0.8 * 0.8 / (2 * 0.001) = 320 units.
constexpr double GRAVITY = 0.001;
constexpr double SCROLL_SPEED = 0.4;
constexpr double NOSE_DOWN = 40;  // degrees

constexpr double GROUND_LINE = 100;  // above the screen's bottom
constexpr double CRASH_LINE = 120;
constexpr double OFF_SCREEN = 120;  // how far beyond the screen's sides columns come and go
constexpr double PASSED_BY = 180;

// The drop after a crash.
constexpr double DROP_GRAVITY = 0.0005;
constexpr double FASTEST_DROP = 0.8;
// From rest at `DROP_GRAVITY`, a full drop of 300 takes about 1.1 seconds.
constexpr double LONGEST_DROP = 300;

}  // namespace

GameFlying::GameFlying()
    : MiniGame({.classPath = CLASS_PATH, .assetId = "game-flying", .analyticsEvent = "玩飞行游戏"}) {}

void GameFlying::initGame(Clip& view) {
    rabbit_ = view.child("rabbit");
    startHintView_ = view.child("startHintView");
    startHintView_->gotoAndStop(LangData::getInstance().lang);
    landscape_ = view.add<FlyingLandscape>(viewport());
    blockLayer_ = view.add();
    // The landscape goes to the very back and the columns right over it, so that the rabbit and
    // the hint stay in front.
    view.setChildIndex(*landscape_, 0);
    view.setChildIndex(*blockLayer_, 1);
    resetPlayfield();
}

// The order matters: the columns are placed from the rabbit's x, and `calcNextInfo` reads the
// landscape's offset, so both must be reset first. The second `placeBlock` overwrites the point
// planned by the first and leaves a bottom column as the next one.
void GameFlying::resetPlayfield() {
    for (FlyingBlock* block : blocks()) pool(block->isBottom()).giveBack(*block);
    rabbit_->gotoAndStop(1);
    rabbit_->setPose({.position = {viewport().left() + 0.3 * viewport().width, viewport().centre().y}});
    landscape_->reset();
    placeBlock(true, {rabbit_->x() + 300, 577}, 600);
    placeBlock(false, {rabbit_->x() + 1000, 143}, 1053);
}

// Nothing moves until the first tap. `ySpeed_` needs no reset here, since `flap` sets it before
// `fly` can run.
void GameFlying::beginRun() {
    isStarted_ = false;
    startHintView_->setVisible(true);
    tween(*startHintView_, 800, {.alpha = 0}, {.ease = Ease::Linear, .repeat = FOREVER, .yoyo = true});
    on(TOUCH_DOWN, {flying_, [this] { flap(); }});
}

void GameFlying::doClean() {
    hideHint();
    flying_.cancel();
    falling_.cancel();
}

void GameFlying::flap() {
    showFx("audio/minigame/flying/click.mp3");
    // The speed is replaced, not added to, so quick taps do not pile up and each one gives the
    // same climb.
    ySpeed_ = YSPEED;
    // Only the first tap gets past this line; a second one would otherwise add another `fly`
    // listener.
    if (std::exchange(isStarted_, true)) return;
    hideHint();
    Ticker::getInstance().addListener({flying_, [this](const TickInfo& tick) { fly(tick); }});
}

void GameFlying::hideHint() {
    stopTweens(*startHintView_);
    startHintView_->setVisible(false);
    // The hint may have been stopped half faded; the next run's tween has to start from full
    // opacity.
    startHintView_->setAlpha(1);
}

void GameFlying::fly(const TickInfo& tick) {
    ySpeed_ += tick.dt * GRAVITY;
    const double dy = ySpeed_ * tick.dt;
    const double windowDy = landscape_->shareOf(dy, rabbit_->y());
    // The rabbit and the window together make up exactly `dy`, so the rabbit moves by the whole
    // step relative to the columns.
    rabbit_->setY(rabbit_->y() + dy - windowDy);
    rabbit_->setRotation(dy > 0 ? NOSE_DOWN : 0);
    scrollWorld({tick.dt * SCROLL_SPEED, windowDy});

    const Point hero = rabbit_->position();
    // Only the rabbit's position is tested, a single point, not its outline.
    const auto isHit = [&](const FlyingBlock* block) { return block->hitTest(hero); };
    if (std::ranges::any_of(blocks(), isHit) || hero.y > viewport().bottom() - CRASH_LINE) {
        crash();
    } else {
        scorePassedBlocks();
    }
}

void GameFlying::scrollWorld(Point by) {
    landscape_->scroll(by);
    // The planned head moves along with the placed columns, which keeps its distance from the last
    // one.
    nextPt_ += -by;
    for (FlyingBlock* block : blocks()) {
        block->move(-by);
        if (block->x() < viewport().left() - OFF_SCREEN) pool(block->isBottom()).giveBack(*block);
    }
    // One column a call is enough: placing it plans the next at least 800 further on.
    if (nextPt_.x >= viewport().right() + OFF_SCREEN) return;

    const double downToGround = viewport().bottom() - GROUND_LINE + landscape_->movedY() - nextPt_.y;
    const double upToTop = nextPt_.y - viewport().top() + landscape_->offset().y;
    placeBlock(nextIsBottom_, nextPt_, nextIsBottom_ ? downToGround : upToTop);
}

void GameFlying::placeBlock(bool isBottom, Point head, double length) {
    pool(isBottom).take(*blockLayer_).render(head, length);
    nextIsBottom_ = !isBottom;
    calcNextInfo(head);
}

void GameFlying::calcNextInfo(Point lastHead) {
    // Within 400 of the last head's height, but well below the picture's top and well above the ground.
    constexpr double RANGE = 800;
    const double highest = 100 - landscape_->offset().y;
    const double lowest = viewport().bottom() - 500 + landscape_->movedY();
    // The ground limit is applied last and so wins. With a screen from 0 to 1000, an unmoved
    // window and a last head at 577, `low` would be 177, but 500 - 800 = -300 is lower, so the
    // head falls between -300 and 500.
    const double low = std::min(std::max(lastHead.y - RANGE / 2, highest), lowest - RANGE);
    nextPt_ = {lastHead.x + randomBetween(800, 900), randomBetween(low, low + RANGE)};
}

void GameFlying::scorePassedBlocks() {
    for (FlyingBlock* block : blocks()) {
        if (block->passed || block->x() >= rabbit_->x() - PASSED_BY) continue;
        block->passed = true;
        increase(1);
    }
}

void GameFlying::crash() {
    // This ends both the taps and `fly`, since they share the scope; the world stands still while
    // the rabbit drops.
    flying_.cancel();
    showFx("audio/minigame/flying/hit.mp3");
    rabbit_->gotoAndStop(2);
    ySpeed_ = 0;

    const double endY = std::min(rabbit_->y() + LONGEST_DROP, viewport().bottom() - GROUND_LINE);
    const auto drop = [this, endY](const TickInfo& tick) {
        if (ySpeed_ < FASTEST_DROP) ySpeed_ += tick.dt * DROP_GRAVITY;
        rabbit_->setY(rabbit_->y() + ySpeed_ * tick.dt);
        // A long last tick may have left the rabbit below `endY` already; the drop then ends on
        // its first tick.
        if (rabbit_->y() <= endY) return;
        falling_.cancel();
        showResult();
    };
    Ticker::getInstance().addListener({falling_, drop});
}

}  // namespace minigames
