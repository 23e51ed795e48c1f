/*
 * Asks for the sum of two random terms and runs the stored callback after a right answer. Each
 * round goes from `ask` to `onAnswer`, and from there either to `pass` or, after a shake, back to
 * `ask` with new numbers. Whatever is pending between these steps hangs on `checking_`, so `hide`
 * can stop it.
 */
#include "cartoons/parents/parent_check.h"

#include <algorithm>

#include "cartoons/web_art.h"
#include "core/screen_solution.h"
#include "runtime/chance.h"
#include "runtime/drawing.h"
#include "runtime/log.h"
#include "runtime/timers.h"
#include "runtime/tween.h"

namespace cartoons {
namespace {

constexpr std::string_view SUM = "content.inputView";
constexpr Point BACK_BUTTON{119, 113};
constexpr double SUM_X = 970;
constexpr double SHAKEN_X = 1137;
constexpr Millis SHAKE_LEG = 100;
constexpr Millis PRAISE_TIME = 1000;
constexpr int LARGEST_ANSWER = 98;

/// From 1 to 11; those two are half as likely as the others.
int drawTerm() {
    return static_cast<int>(std::lround(randomBetween(0, 10))) + 1;
}

std::string option(int index) {
    return concat("content.option", index + 1);
}

}  // namespace

void ParentCheck::init(Clip& view) {
    view_ = hold(view);
    hide();
    view.child("btnBack").on(TOUCH_TAP, {*this, &ParentCheck::hide});
    showInLanguage(view.child("content.txtAskParents"));
    for (int index = 0; index < OPTIONS; ++index) {
        // The answer is looked up at the touch, so these handlers serve later questions as well.
        view.child(option(index)).on(TOUCH_DOWN, {*this, [this, index] { onAnswer(answers_[index]); }});
    }
    layout();
    ScreenSolution::getInstance().addListener({*this, &ParentCheck::layout});
}

void ParentCheck::layout() {
    const ScreenSolution& fit = ScreenSolution::getInstance();
    place(view_->child("content"), fit.offset(), fit.scale());
    place(view_->child("btnBack"), BACK_BUTTON * fit.scale(), fit.scale());
    // Undoes the scale inherited from "content" and applies the larger one. With `scale()` 0.5 and
    // `maxScale()` 0.75 it sets 1.5, which shows as 0.75.
    view_->child("content.bg").setScale(fit.maxScale() / fit.scale());
}

void ParentCheck::show(Callback<> guarded) {
    if (!view_) return;
    guarded_ = std::move(guarded);
    ask();
}

void ParentCheck::hide() {
    // Leaving during the second of praise also cancels `pass`, so the guarded callback does not
    // run.
    checking_.cancel();
    if (view_) view_->setVisible(false);
}

void ParentCheck::ask() {
    checking_.cancel();
    view_->setTakesChildrensTouches(false);
    view_->child(SUM).setX(SUM_X);

    const int first = drawTerm();
    const int second = drawTerm();
    sum_ = first + second;
    write(concat(SUM, ".add1"), toText(first));
    write(concat(SUM, ".add2"), toText(second));
    write(concat(SUM, ".answerView.numTxt"), "");

    // The right answer goes in first, so that the loop checks the wrong ones against it too.
    answers_.front() = sum_;
    for (auto wrong = answers_.begin() + 1; wrong != answers_.end();) {
        *wrong = randomInt(0, LARGEST_ANSWER);
        // A number already among the earlier entries is not kept: the iterator stays and the same
        // slot is drawn again.
        if (std::find(answers_.begin(), wrong, *wrong) == wrong) ++wrong;
    }
    shuffleFairly(answers_);
    for (int index = 0; index < OPTIONS; ++index) write(option(index) + ".numTxt", toText(answers_[index]));
    view_->setVisible(true);
}

void ParentCheck::onAnswer(int answer) {
    // Keeps the options from taking a second answer during the praise or the shake; `ask` and
    // `pass` lift it.
    view_->setTakesChildrensTouches(true);
    if (answer == sum_) {
        write(concat(SUM, ".answerView.numTxt"), toText(sum_));
        after(PRAISE_TIME, {checking_, [this] { pass(); }});
    } else {
        tweenValue(SHAKE_LEG, SUM_X, SHAKEN_X, {checking_, [this](double x) { view_->child(SUM).setX(x); }},
                   {.repeat = 2, .yoyo = true, .then = {checking_, [this] { ask(); }}});
    }
}

void ParentCheck::pass() {
    hide();
    view_->setTakesChildrensTouches(false);
    // Emptied before it runs, so it runs once and may itself call `show` with a new callback.
    std::exchange(guarded_, {})();
}

void ParentCheck::write(std::string_view field, std::string_view text) const {
    view_->child<TextField>(field).setText(text);
}

}  // namespace cartoons
