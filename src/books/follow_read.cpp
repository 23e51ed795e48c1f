/*
 * Leads the child through the book in a loop: the story speaks a sentence, the microphone records
 * the answer, the rating brings stars and a replay, and a gesture turns to the next page, where
 * the story speaks again. After the last page the collected ratings go to the score panel. The
 * frames of the buttons are state as well as looks, since replaying and reading again check them
 * before they act.
 */
#include "books/follow_read.h"

#include "core/movie_player.h"
#include "core/sound_ctrller.h"
#include "runtime/log.h"

namespace books {
namespace {

constexpr std::array STAR_RATINGS{0.4, 0.7, 0.85};  // what a rating must exceed for each star

void putAway(Clip& clip) {
    clip.stop();
    clip.setVisible(false);
}

}  // namespace

FollowRead::FollowRead(Clip& view, Story& story, Callback<> onComplete)
    : story_(story),
      onComplete_(std::move(onComplete)),
      tools_(view.child("readTools")),
      hint_(view.child("hintView")),
      score_(view.child<ScorePanel>("pingFen")),
      pageTurn_(view, view.child("covers")) {
    for (Clip* clip : {&tools_, &stars_, &hint_, &view.child("winView")}) putAway(*clip);
    for (Clip* star : stars_.children<Clip>()) putAway(*star);
    readBtn_.gotoAndStop(READ_IDLE);
    replayBtn_.gotoAndStop(REPLAY_IDLE);
    recordBtn_.gotoAndStop(RECORD_IDLE);
}

void FollowRead::start() {
    tools_.setVisible(true);
    recordBtn_.gotoAndStop(RECORD_READY);
    story_.makeRoomForTools();
    story_.turnTo(1);
    story_.speak({*this, &FollowRead::record});
}

void FollowRead::close() {
    // This ends the taps on the three buttons. What the story calls back hangs on the object
    // itself, and `Book::close` hushes the story just before it calls this.
    open_.cancel();
    pageTurn_.disarm();
    microphone_.stop();
    score_.halt();
}

void FollowRead::record() {
    // A second tap does not restart a recording that is under way.
    if (microphone_.isRecording()) return;
    // The child may tap the button while the sentence is still being spoken, and the voice must
    // not run into the recording.
    story_.hush();
    stopMicrophone();
    recordBtn_.gotoAndStop(RECORDING);
    readBtn_.gotoAndStop(READ_READY);
    microphone_.record({*this, &FollowRead::rate});
}

void FollowRead::rate(double rating) {
    recordBtn_.gotoAndStop(RECORD_IDLE);
    replayBtn_.gotoAndStop(REPLAY_READY);
    // Recording a page again adds a rating and replaces none: tries of 0.3 and 0.75 both count
    // towards the score.
    ratings_.push_back(rating);
    showStars(rating);
    // The replay button must be on REPLAY_READY by now, or `replay` would return without a sound.
    replay();
    // Armed while the replay may still run, so the child need not hear it out before turning the
    // page.
    pageTurn_.arm({*this, &FollowRead::turnPage});
}

void FollowRead::showStars(double rating) {
    stars_.setVisible(true);
    for (size_t index = 0; index < STAR_RATINGS.size(); ++index) {
        Clip& star = stars_.child(concat("s", index + 1));
        // A star may stand at the end of its animation from an earlier recording.
        star.gotoAndStop(1);
        // A rating of 0.75 exceeds 0.4 and 0.7 and shows two stars.
        star.setVisible(rating > STAR_RATINGS[index]);
        if (star.visible()) MoviePlayer::getInstance().playMc(star);
    }
}

void FollowRead::replay() {
    if (replayBtn_.currentFrame() != REPLAY_READY || microphone_.isRecording()) return;
    replayBtn_.gotoAndStop(REPLAY_PLAYING);
    const auto suggestTurning = [this] {
        replayBtn_.gotoAndStop(REPLAY_READY);
        hint_.setVisible(true);
        hint_.play();
    };
    microphone_.replay({*this, suggestTurning});
}

void FollowRead::readAgain() {
    if (readBtn_.currentFrame() != READ_READY) return;
    if (!microphone_.isRecording()) stopMicrophone();  // a recording runs on to its rating
    SoundCtrller::getInstance().changeBgMulti(MUSIC_WHILE_READING);
    recordBtn_.gotoAndStop(RECORD_IDLE);
    readBtn_.gotoAndStop(READ_PLAYING);
    story_.speak({*this, [this] { readBtn_.gotoAndStop(READ_READY); }});
}

void FollowRead::stopMicrophone() {
    microphone_.stop();
    recordBtn_.gotoAndStop(RECORD_IDLE);
    // Stopping drops the replay's callback, which would have reset this button, so it is reset
    // here.
    if (replayBtn_.currentFrame() == REPLAY_PLAYING) replayBtn_.gotoAndStop(REPLAY_READY);
}

void FollowRead::turnPage() {
    story_.hush();
    // A recording begun since the last rating ends here without one, and adds nothing to the
    // score.
    stopMicrophone();
    putAway(stars_);
    putAway(hint_);
    if (story_.isOnLastPage()) {
        story_.finish();
        putAway(tools_);
        score_.present(ratings_, onComplete_);
        return;
    }
    story_.turnPage();
    readBtn_.gotoAndStop(READ_PLAYING);
    story_.speak({*this, &FollowRead::record});
}

}  // namespace books
