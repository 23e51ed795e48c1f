/*
 * Keeps the pose from before a frame's changes and blends it with the current one. noteChange and
 * noteJump record frame numbers, glides compares them, and onTheWayTo does the blending.
 */
#include "runtime/smoothing.h"

#include "runtime/clock.h"

namespace runtime {
namespace {

// Nothing moves faster than 4 units a millisecond, 168 a frame: anything well beyond that was put, not moved.
constexpr double LONGEST_STEP = 240;
constexpr double WIDEST_TURN = 90;

}  // namespace

void Smoothing::noteChange(const Pose& from, const Pose& to) {
    const Clock& clock = Clock::getInstance();
    if (clock.inFrame()) {
        // Only the first change in a frame sets the start, so several moves in one frame glide as
        // one.
        if (movedInFrame_ != clock.frame()) before_ = from;
        movedInFrame_ = clock.frame();
        return;
    }
    // Outside a frame, only what changed is brought up to date: it shows at once while the rest
    // keeps gliding.
    if (from.position.x != to.position.x) before_.position.x = to.position.x;
    if (from.position.y != to.position.y) before_.position.y = to.position.y;
    if (from.scaleX != to.scaleX) before_.scaleX = to.scaleX;
    if (from.scaleY != to.scaleY) before_.scaleY = to.scaleY;
    if (from.rotation != to.rotation) before_.rotation = to.rotation;
}

void Smoothing::noteJump() {
    jumpedInFrame_ = Clock::getInstance().frame();
}

bool Smoothing::glides() const {
    // Strictly greater, so a jump wins over a move in the same frame, whichever came first.
    return movedInFrame_ > jumpedInFrame_ && movedInFrame_ == Clock::getInstance().frame();
}

Pose Smoothing::onTheWayTo(const Pose& current, double between) const {
    // The shorter way round: from 350 to 10 degrees is a turn of 20, and halfway gives 0, not 180.
    const double turn = std::remainder(current.rotation - before_.rotation, 360);
    // Blending between opposite signs would squash the object through zero.
    const bool flipped = before_.scaleX * current.scaleX < 0 || before_.scaleY * current.scaleY < 0;
    if (flipped || std::abs(turn) > WIDEST_TURN || distance(before_.position, current.position) > LONGEST_STEP) {
        return current;
    }
    return {.position = before_.position + (current.position - before_.position) * between,
            .scaleX = std::lerp(before_.scaleX, current.scaleX, between),
            .scaleY = std::lerp(before_.scaleY, current.scaleY, between),
            .rotation = current.rotation - turn * (1 - between),
            .skew = current.skew};
}

}  // namespace runtime
