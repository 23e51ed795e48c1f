#pragma once

#include "minigames/link_line.h"
#include "minigames/mini_game.h"
#include "minigames/pool.h"

namespace minigames {

/// The linking game: tap two like cards that a path of at most two turns can join, before the time is up.
/// The rules are `LinkBoard`'s; this shows them.
class GameLianLianKan final : public MiniGame {
public:
    static constexpr std::string_view CLASS_PATH = "ui.minigames.GameLianLianKan";

    GameLianLianKan();

    int level() const { return level_; }
    /// Not while cards fly in, wait for a shuffle or glide, nor after the run.
    bool canTouch() const { return canTouch_; }
    const LinkBoard& board() const { return board_; }
    /// In the game's coordinates, also for a cell of the ring.
    Point centreOf(Cell cell) const;

private:
    void initGame(Clip& view) override;
    void beginRun() override;
    void stopGame() override;
    void doRestart() override;
    void doClean() override { stopGame(); }

    /// The screen below the status bar.
    Rect cardArea() const;
    void dealLevel();
    /// Sends every card to its cell, in units a millisecond. Then play goes on.
    void sendCardsHome(double speed);
    void glideToShuffledCells();

    void onTap(const TouchEvent& tap);
    void select(LianLianKanCard* card);
    void match(LianLianKanCard& first, LianLianKanCard& second, const LinkBoard::Corners& corners);
    void advanceLines(const TickInfo& tick);
    void finish(LinkLine& line);
    void putAway(LinkLine& line);

    LinkBoard board_;
    int level_ = 1;
    bool canTouch_ = false;
    bool isDirty_ = false;  // the board is shuffled, but the cards still lie where they were
    Weak<LianLianKanCard> selected_;
    Pool<LianLianKanCard> cardPool_;
    Weak<Container> effectLayer_;
    Weak<Container> cardLayer_;
    Weak<Clip> ani1_;
    Weak<Clip> ani2_;
    Scope travelling_;
    Scope linking_;
};

}  // namespace minigames
