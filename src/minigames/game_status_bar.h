#pragma once

#include "minigames/vocabulary.h"
#include "runtime/clip.h"
#include "runtime/clock.h"

namespace minigames {

/// The child wants to leave the mini-game. It bubbles.
inline constexpr EventType<Event> GAME_BACK{"GameBack"};

/// The score, the time left and the back button, along the top of every mini-game.
class GameStatusBar final : public Clip {
public:
    static constexpr std::string_view CLASS_PATH = "ui.minigames.GameStatusBar";

    explicit GameStatusBar(const Symbol& art);

    /// Moves the parts into the playfield's corners.
    void doLayout(const Rect& viewport);
    void setScore(int score);
    /// As minutes and seconds, rounded up and never below zero.
    void setTime(Millis time);
    void showTimeView(bool visible) { timeView_.setVisible(visible); }

private:
    Clip& scoreView_ = child("scoreView");
    Clip& timeView_ = child("timeView");
    Clip& btnBack_ = child("btnBack");
};

}  // namespace minigames
