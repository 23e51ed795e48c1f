/*
 * Runs the picture book screen as a set of modes: the package loads, a chooser appears, and from
 * there the book either reads itself aloud or hands over to follow-read. Reading aloud is a chain
 * of callbacks (speak, pause, turn the page, speak again) held by `listening_`, so cancelling that
 * one scope ends it at whichever step it stands. `open_` holds what lasts as long as the screen.
 * Leaving goes through `close`, which does its work once however often it is called.
 */
#include "books/book.h"

#include <limits>

#include "books/book_list.h"
#include "core/assets_manager.h"
#include "core/lang_data.h"
#include "core/log_app.h"
#include "core/movie_player.h"
#include "core/screen_solution.h"
#include "core/sound_ctrller.h"
#include "runtime/timers.h"
#include "services/admob_controller.h"

namespace books {
namespace {

constexpr std::string_view PACKAGE = "book";
constexpr std::string_view FOLLOW_READ_CHOSEN = "点击跟读按钮";
constexpr Millis PAUSE_AFTER_SENTENCE = 500;

/// How often the book has been opened, this time included.
int countOpening(int book) {
    // The count is raised when the screen is constructed, so an opening whose package then fails
    // to load counts too. At the largest int it stays put, as one more would overflow.
    BookList counts("huiben_playcount", "counts");
    if (counts[book] < std::numeric_limits<int>::max()) counts.set(book, counts[book] + 1);
    return counts[book];
}

std::string lockedHint() {
    return concat("audio/record_hint_", LangData::getInstance().code(), ".mp3");
}

}  // namespace

// The first opening brings the count to 1 and leaves follow-read locked; the second brings it to
// 2, and the lock is gone from the start.
Book::Book(int book) : IClipActivity("Book"), book_(book), wasOpenedBefore_(countOpening(book) > 1) {
    AssetsManager::getInstance().requestAssets(PACKAGE, {open_, [this](Clip& view) { onLoaded(view); }},
                                               {open_, [this] { onFailed(); }});
    once(REMOVED_FROM_STAGE, {*this, &Book::onRemoved});
}

void Book::onStart() {
    IClipActivity::onStart();
    // A package may fail before the screen has started. `onFailed` then leaves only the mode
    // behind, and the screen is completed from here, by a timer and not in the middle of starting.
    if (mode_ == Mode::Failed) after(0, {open_, [this] { complete(); }});
}

/// The back button is part of the package, so the reader must leave by itself.
void Book::onFailed() {
    warn("Book", "can't open book ", book_);
    mode_ = Mode::Failed;
    if (getState() != STATE_UNSET) complete();
}

void Book::onLoaded(Clip& view) {
    addChild(view);
    view.child("covers").gotoAndStop(book_);
    // The story comes first, because follow-read keeps a reference to it.
    story_.emplace(view.child("books"), book_);
    followRead_.emplace(view, *story_, Callback<>{*this, &Book::complete});

    Clip& btnBack = view.child("btnBack");
    const auto keepInCorner = [this, &btnBack] {
        btnBack.setPosition(ScreenSolution::getInstance().getTopRight(*this) + Point{-90, 90});
    };
    keepInCorner();
    ScreenSolution::getInstance().addListener({open_, keepInCorner});

    modeView_ = view.child("modeView");
    Clip& hint = modeView_->child("modeHint");
    hint.gotoAndStop(LangData::getInstance().lang);
    hint.setVisible(false);
    Clip& readMode = modeView_->child("readMode");
    readMode.gotoAndStop(wasOpenedBefore_ ? UNLOCKED : LOCKED);
    readMode.setVisible(false);
    Clip& listenMode = modeView_->child("listenMode");
    listenMode.setX(-16);

    onTap(btnBack, &Book::goBack);
    onTap(listenMode, &Book::listen);
    onTap(readMode, &Book::chooseFollowRead);
    mode_ = Mode::Choosing;
}

void Book::onTap(DisplayObject& button, void (Book::*action)()) {
    taps_.emplace_back(button, Callback<DisplayObject&, Point>{open_, [this, action] { (this->*action)(); }});
}

// Silences whatever the chooser or a running reading still plays. The scope is cancelled before
// the voice is hushed, so no page turn that was already due can follow into the new mode.
void Book::leaveChooser(Mode mode) {
    mode_ = mode;
    listening_.cancel();
    story_->hush();
    stopFx(lockedHint());
    modeView_->setVisible(false);
    modeView_->child("modeHint").setVisible(false);
}

void Book::listen() {
    LogApp::getInstance().logEvent("点击绘本按钮");
    leaveChooser(Mode::Listening);
    SoundCtrller::getInstance().changeBgMulti(MUSIC_WHILE_READING);
    story_->turnTo(1);
    readPage();
}

void Book::readPage() {
    // Both the end of the sentence and the pause after it hang on `listening_`, so the chain can
    // be cut during either.
    story_->speak({listening_, [this] { after(PAUSE_AFTER_SENTENCE, {listening_, [this] { turnPage(); }}); }});
}

void Book::turnPage() {
    if (!story_->isOnLastPage()) {
        story_->turnPage();
        return readPage();
    }
    // After the last page the reader returns to the chooser, and having heard the whole book is
    // what unlocks follow-read.
    mode_ = Mode::Choosing;
    story_->showCover();
    modeView_->setVisible(true);
    unlockFollowRead();
}

void Book::unlockFollowRead() {
    Clip& readMode = modeView_->child("readMode");
    // Hearing the book again finds the button past LOCKED, so the unlocking plays once.
    if (readMode.currentFrame() != LOCKED) return;
    readMode.gotoAndStop(UNLOCKING);
    showFx("audio/huiben/unlock-record.mp3");
    MoviePlayer::getInstance().playMc(*readMode.firstChild<Clip>(),
                                      {.onComplete = {open_, [&readMode] { readMode.gotoAndStop(UNLOCKED); }}});
}

void Book::chooseFollowRead() {
    // UNLOCKING counts as unlocked, so a tap during the animation already starts follow-read.
    // While locked, a tap gives the spoken and the visible hint instead.
    if (modeView_->child("readMode").currentFrame() != LOCKED) return startFollowRead();
    LogApp::getInstance().logEvent(FOLLOW_READ_CHOSEN);
    showFx(lockedHint());
    modeView_->child("modeHint").setVisible(true);
}

void Book::startFollowRead() {
    // The call may come from outside at any time. While loading or after a failure there is no
    // story to follow, and once follow-read runs it must not start over; a reading in progress is
    // simply cut short.
    if (mode_ != Mode::Choosing && mode_ != Mode::Listening) return;
    LogApp::getInstance().logEvent(FOLLOW_READ_CHOSEN);
    leaveChooser(Mode::Following);
    followRead_->start();
}

void Book::goBack() {
    services::AdmobController::getInstance().showInter();
    complete();
}

void Book::complete() {
    // Closing comes before the event, so the book is already silent when listeners act on it.
    close();
    bubble(BOOK_COMPLETE);
}

void Book::close() {
    // Completing the book and removing it from the stage both lead here; the second call finds
    // Closed and does not touch the music again.
    if (std::exchange(mode_, Mode::Closed) == Mode::Closed) return;
    open_.cancel();
    listening_.cancel();
    stopFx(lockedHint());
    // Both are empty when the package never arrived.
    if (story_) story_->hush();
    if (followRead_) followRead_->close();
    SoundCtrller::getInstance().changeBgMulti(SoundCtrller::NORMAL_BG_MULTI);
}

void Book::onRemoved() {
    close();
    // The children go before the package they were made from is released.
    removeChildren();
    AssetsManager::getInstance().releaseAsset(PACKAGE);
}

}  // namespace books
