#pragma once

#include "books/microphone.h"
#include "books/page_turn.h"
#include "books/score_panel.h"
#include "books/story.h"
#include "core/mouse_click.h"

namespace books {

/// The reader's second mode: the child repeats each sentence, hears it back and gets stars, and a score at the end.
class FollowRead final : public Owner {
public:
    /// Puts away the tools in the reader's `view`. `onComplete` follows the score.
    FollowRead(Clip& view, Story& story, Callback<> onComplete);

    void start();
    /// Falls silent for good, with the microphone off.
    void close();

private:
    // The frames of the three buttons.
    enum ReadFrame { READ_IDLE = 1, READ_PLAYING, READ_READY };
    enum ReplayFrame { REPLAY_IDLE = 1, REPLAY_READY, REPLAY_PLAYING };
    enum RecordFrame { RECORD_READY = 1, RECORDING = 4, RECORD_IDLE };

    void record();
    void rate(double rating);
    void showStars(double rating);
    void replay();
    void readAgain();
    void stopMicrophone();
    void turnPage();

    Story& story_;
    Callback<> onComplete_;
    Clip& tools_;
    Clip& readBtn_ = tools_.child("readBtn");
    Clip& replayBtn_ = tools_.child("replayBtn");
    Clip& recordBtn_ = tools_.child("btn");
    Clip& stars_ = tools_.child("stars");
    Clip& hint_;
    ScorePanel& score_;
    PageTurn pageTurn_;
    Microphone microphone_;
    std::vector<double> ratings_;  // one for each recording
    Scope open_;
    MouseClick readTap_{readBtn_, {open_, [this] { readAgain(); }}};
    MouseClick replayTap_{replayBtn_, {open_, [this] { replay(); }}};
    MouseClick recordTap_{recordBtn_, {open_, [this] { record(); }}};
};

}  // namespace books
