/*
 * Hides a change of content behind a black sheet. dip() tweens to full darkness, runs the swap
 * there, and chains clear(), which fades back and hides the sheet before the last callback runs.
 */
#include "shell/game/fade_cover.h"

#include "runtime/shape.h"
#include "runtime/tween.h"

namespace shell {

FadeCover::FadeCover() {
    setVisible(false);
}

void FadeCover::fit(const Rect& screen) {
    // fit() runs at each layout, so the sheet of the old size must go first.
    removeChildren();
    add<Shape>(screen, Colour{});
}

void FadeCover::dip(Callback<> swap, Callback<> then) {
    setVisible(true);
    setAlpha(0);
    const auto whenDark = [this, swap = std::move(swap), then = std::move(then)] {
        swap();
        clear(then);
    };
    tween(*this, 500, {.alpha = 1}, {.ease = Ease::Linear, .then = {*this, whenDark}});
}

void FadeCover::clear(const Callback<>& then) {
    const auto whenClear = [this, then] {
        setVisible(false);
        then();
    };
    tween(*this, 300, {.alpha = 0.2}, {.ease = Ease::Linear, .then = {*this, whenClear}});
}

}  // namespace shell
