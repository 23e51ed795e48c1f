/*
 * Follows a finger through the stage, so it is still heard when it leaves the thing. After a
 * press, time, distance and lifting compete, and the first to decide cancels the others. The hold
 * has a scope of its own and lasts through the drag.
 */
#include "play/objects/grip.h"

#include "core/screen_solution.h"
#include "core/ticker.h"
#include "runtime/stage.h"

namespace play {
namespace {

constexpr Millis LONGEST_TAP = 120;
constexpr double WIDEST_TAP = 20;  // design units

}  // namespace

void Grip::decide(const TouchEvent& press, Callback<> tap, Callback<> drag) {
    // Also ends the listeners of an earlier press that is still undecided.
    hold(press.id);
    const auto decideOn = [this](const Callback<>& outcome) {
        deciding_.cancel();
        outcome();
    };
    Ticker::getInstance().addListener({deciding_, [=, held = Millis{0}](const TickInfo& tick) mutable {
                                           held += tick.dt;
                                           // With ticks of 50 ms the sum goes 50, 100, 150, and
                                           // the third starts the drag.
                                           if (held > LONGEST_TAP) decideOn(drag);
                                       }});
    stage().on(TOUCH_MOVE, {deciding_, [=](const TouchEvent& move) {
                                const double moved =
                                    distance(press.point, move.point) / ScreenSolution::getInstance().scale();
                                // At a scale of 2 the finger must move more than 40 screen units.
                                if (move.id == press.id && moved > WIDEST_TAP) decideOn(drag);
                            }});
    stage().on(TOUCH_UP, {deciding_, [=](const TouchEvent& release) {
                              if (release.id == press.id) decideOn(tap);
                          }});
}

void Grip::hold(int finger) {
    letGo();
    finger_ = finger;
    stage().on(TOUCH_UP, {holding_, [this](const TouchEvent& release) {
                              if (release.id != finger_) return;
                              finger_.reset();
                              holding_.cancel();
                          }});
}

void Grip::letGo() {
    finger_.reset();
    holding_.cancel();
    deciding_.cancel();
}

}  // namespace play
