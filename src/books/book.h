#pragma once

#include <list>

#include "books/events.h"
#include "books/follow_read.h"
#include "core/activity.h"

namespace books {

/// The screen that reads a picture book aloud, page by page. It bubbles `BOOK_COMPLETE` when it is to be closed.
class Book final : public IClipActivity {
public:
    /// Counts the opening, and asks for the package "book".
    explicit Book(int book);

    void onStart() override;

    /// Starts follow-read, whose button the reader keeps hidden, whether or not that button is unlocked.
    void startFollowRead();

private:
    enum class Mode { Loading, Failed, Choosing, Listening, Following, Closed };
    enum ReadModeFrame { LOCKED = 1, UNLOCKING, UNLOCKED };

    void onLoaded(Clip& view);
    void onFailed();
    void onTap(DisplayObject& button, void (Book::*action)());
    void leaveChooser(Mode mode);
    void listen();
    void readPage();
    void turnPage();
    void unlockFollowRead();
    void chooseFollowRead();
    void goBack();
    void complete();
    void close();
    void onRemoved();

    int book_;
    bool wasOpenedBefore_;
    Mode mode_ = Mode::Loading;
    Weak<Clip> modeView_;
    std::optional<Story> story_;
    std::optional<FollowRead> followRead_;
    std::list<MouseClick> taps_;
    Scope open_;
    Scope listening_;
};

}  // namespace books
