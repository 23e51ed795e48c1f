/*
 * Shows one book at a time: the books' clip picks the book by frame, that book's first child turns
 * its pages, and one sentence number chooses both the page and the voice file.
 */
#include "books/story.h"

#include "books/book_list.h"
#include "core/sound_ctrller.h"
#include "runtime/log.h"
#include "runtime/turn.h"

namespace books {

Story::Story(Clip& books, int book) : books_(books), book_(book) {
    books_.setIgnoresTouches(true);
    books_.gotoAndStop(book);
    pages_ = books_.firstChild<Clip>();
    if (!pages_) throw ArtError(concat("book ", book, " has no pages"));
    showCover();
}

void Story::turnTo(int sentence) {
    sentence_ = sentence;
    pages_->gotoAndStop(sentence + 1);
}

void Story::makeRoomForTools() {
    books_.setPose({.position = {30, 126}, .scaleX = 0.82, .scaleY = 0.82});
}

void Story::finish() {
    books_.setPose({});
    books_.gotoAndStop(BOOK_COUNT + 1);
}

void Story::speak(Callback<> then) {
    // The path is kept so that hush() stops this very sound, even if the page has turned since.
    voice_ = concat("audio/huiben/", book_, "/", sentence_, ".mp3");
    showFx(voice_, 1, std::move(then));
}

void Story::hush() {
    stopFx(voice_);
}

}  // namespace books
