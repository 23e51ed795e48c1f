/*
 * Runs a three-step cycle on the ticker: wait, fade out, fade in. One clip serves for all covers,
 * so the frame and the link change together while it is fully transparent.
 */
#include "cartoons/parents/cover_rotation.h"

#include "cartoons/web_art.h"
#include "runtime/log.h"
#include "runtime/turn.h"

namespace cartoons {
namespace {

// Time for the full range of alpha. With the two thresholds below, fading out takes about 800 ms
// and fading in about 900 ms.
constexpr Millis WHOLE_FADE = 1000;
// A fade jumps to its end from here.
constexpr double AS_GOOD_AS_GONE = 0.2;
constexpr double AS_GOOD_AS_THERE = 0.9;

// A cover names its frame by label or by number; numbers count from 1 to `totalFrames()`.
int frameOf(const Clip& view, const Cover& cover) {
    if (const auto* label = std::get_if<std::string>(&cover.frame)) return view.frameOf(*label);
    const int frame = std::get<int>(cover.frame);
    if (frame < 1 || frame > view.totalFrames()) throw ArtError(concat("the covers have no frame ", frame));
    return frame;
}

}  // namespace

CoverRotation::CoverRotation(Clip& view, const std::vector<Cover>& covers) : view_(hold(view)) {
    for (const Cover& cover : covers) {
        // If `frameOf` throws, the `push_back` is not reached, so the cover is skipped and the
        // rest go on.
        reportArtErrors([&] { covers_.push_back({frameOf(view, cover), cover.link}); });
    }
    view.setGroup(true);
    view.setVisible(!isEmpty());
    view.gotoAndStop(isEmpty() ? 1 : covers_.front().frame);
}

void CoverRotation::start() {
    // Without covers `onTick` must not run: it takes a remainder by `covers_.size()`.
    if (!isEmpty()) Ticker::getInstance().addListener({*this, &CoverRotation::onTick});
}

void CoverRotation::stop() {
    Ticker::getInstance().removeListener({*this, &CoverRotation::onTick});
}

void CoverRotation::onTick(const TickInfo& tick) {
    switch (step_) {
    case Step::Wait:
        waitLeft_ -= tick.dt;
        if (waitLeft_ <= 0) step_ = Step::FadeOut;
        break;
    case Step::FadeOut:
        view_->setAlpha(view_->alpha() - tick.dt / WHOLE_FADE);
        if (view_->alpha() > AS_GOOD_AS_GONE) break;
        view_->setAlpha(0);
        current_ = (current_ + 1) % covers_.size();
        view_->gotoAndStop(covers_[current_].frame);
        step_ = Step::FadeIn;
        break;
    case Step::FadeIn:
        view_->setAlpha(view_->alpha() + tick.dt / WHOLE_FADE);
        if (view_->alpha() < AS_GOOD_AS_THERE) break;
        view_->setAlpha(1);
        waitLeft_ = STANDING_TIME;
        step_ = Step::Wait;
        break;
    }
}

}  // namespace cartoons
