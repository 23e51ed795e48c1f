/*
 * Places the score, the time and the back button relative to the viewport's corners, formats the
 * values and reports a tap on the button as `GAME_BACK`.
 */
#include "minigames/game_status_bar.h"

#include "runtime/drawing.h"
#include "runtime/log.h"

namespace minigames {

GameStatusBar::GameStatusBar(const Symbol& art) : Clip(art) {
    btnBack_.on(TOUCH_TAP, {*this, [this] { bubble(GAME_BACK); }});
}

void GameStatusBar::doLayout(const Rect& viewport) {
    scoreView_.setPosition(viewport.topLeft() + Point{188, 78});
    timeView_.setPosition(viewport.topLeft() + Point{544, 78});
    btnBack_.setPosition({viewport.right() - 100, viewport.top() + 112});
}

void GameStatusBar::setScore(int score) {
    scoreView_.child<TextField>("scoreTxt").setText(toText(score));
}

void GameStatusBar::setTime(Millis time) {
    // Rounding up keeps 0:00 for when the time is really over: 200 ms shows 0:01, and 61200 ms
    // becomes 62 seconds, 1:02.
    const int seconds = std::max(0, static_cast<int>(std::ceil(time / 1000)));
    timeView_.child<TextField>("timeTxt").setText(concat(seconds / 60, seconds % 60 < 10 ? ":0" : ":", seconds % 60));
}

}  // namespace minigames
