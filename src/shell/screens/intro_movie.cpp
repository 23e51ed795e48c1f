/*
 * Plays the introductory movie with a voice in the player's language and reports when the voice is
 * over. Loading and starting may finish in either order, so both lead to beginIfReady, which waits
 * for the start and then plays the movie or reports a failed load.
 */
#include "shell/screens/intro_movie.h"

#include "core/lang_data.h"
#include "core/sound_ctrller.h"
#include "runtime/turn.h"
#include "shell/design_fit.h"
#include "shell/screens/screen_package.h"

namespace shell {
namespace {

constexpr int VOICE_BEGINS = 2;  // a frame of the movie

}  // namespace

IntroMovie::IntroMovie() : IClipActivity("IntroMovie") {
    keepDesignFit(*this, *this);
    loadScreenPackage(*this, "intro", {*this, &IntroMovie::show}, {*this, &IntroMovie::giveUp});
}

void IntroMovie::onStart() {
    IClipActivity::onStart();
    SoundCtrller::getInstance().showMusic("BG_INTRO");
    beginIfReady();
}

void IntroMovie::show(Clip& view) {
    Clip* movie = view.firstChild<Clip>();
    // The voice hangs on a hook at frame 2, so a movie without a later frame is refused; the
    // ArtError leads to giveUp.
    if (!movie || movie->totalFrames() <= VOICE_BEGINS) throw ArtError("it lacks a movie");
    ani_ = movie;
    ani_->setPosition({924, 957});
    addChild(*ani_);
    ani_->stop();
    ani_->setHook(VOICE_BEGINS, {*this, &IntroMovie::speak});
    ani_->setHook(ani_->totalFrames(), {*ani_, &Clip::stop});
    beginIfReady();
}

void IntroMovie::giveUp() {
    hasFailed_ = true;
    beginIfReady();
}

void IntroMovie::beginIfReady() {
    // Before the start a failure is just remembered in hasFailed_; onStart comes back here for it.
    if (getState() == STATE_UNSET) return;
    if (ani_) ani_->play();
    if (hasFailed_) bubble(INTRO_COMPLETE);
}

void IntroMovie::speak() {
    showFx(concat("audio/intro_", LangData::getInstance().code(), ".mp3"), 1,
           {*this, [this] { bubble(INTRO_COMPLETE); }});
}

}  // namespace shell
