#pragma once

#include <string>

#include "books/vocabulary.h"
#include "runtime/clip.h"

namespace books {

/// How loud the music is under a voice.
inline constexpr double MUSIC_WHILE_READING = 0.2;

/// The pages of the open book and their narrator. Frame 1 of the page clip is the cover, frame k + 1 sentence k.
class Story {
public:
    /// `books` has a frame for each book, whose first child is its page clip.
    Story(Clip& books, int book);

    void showCover() { turnTo(0); }
    void turnTo(int sentence);
    void turnPage() { turnTo(sentence_ + 1); }
    bool isOnLastPage() const { return pages_->isOnLastFrame(); }
    /// Draws the pages smaller and to the left, out from under the follow-read tools.
    void makeRoomForTools();
    /// Shows the endpaper in place of the pages, for good.
    void finish();

    /// Reads the page aloud. `then` follows, unless the narrator is hushed first.
    void speak(Callback<> then);
    void hush();

private:
    Clip& books_;
    int book_;
    Weak<Clip> pages_;
    int sentence_ = 0;
    std::string voice_;
};

}  // namespace books
