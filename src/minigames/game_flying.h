#pragma once

#include "minigames/flying_block.h"
#include "minigames/flying_landscape.h"
#include "minigames/mini_game.h"
#include "minigames/pool.h"

namespace minigames {

/// The flying game: every tap throws the rabbit's plane upward, and every column that it passes scores.
class GameFlying final : public MiniGame {
public:
    static constexpr std::string_view CLASS_PATH = "ui.minigames.GameFlying";

    GameFlying();

    const Clip& rabbit() const { return *rabbit_; }
    /// The first tap of this run has come.
    bool isStarted() const { return isStarted_; }
    double ySpeed() const { return ySpeed_; }
    const FlyingLandscape& landscape() const { return *landscape_; }
    /// The columns in the air, oldest first.
    std::vector<FlyingBlock*> blocks() const { return blockLayer_->children<FlyingBlock>(); }

private:
    void initGame(Clip& view) override;
    void beginRun() override;
    void doRestart() override { resetPlayfield(); }
    void doClean() override;

    void resetPlayfield();
    void flap();
    void hideHint();
    void fly(const TickInfo& tick);
    void scrollWorld(Point by);
    void placeBlock(bool isBottom, Point head, double length);
    void calcNextInfo(Point lastHead);
    void scorePassedBlocks();
    void crash();
    Pool<FlyingBlock>& pool(bool isBottom) { return isBottom ? bottomPool_ : topPool_; }

    Weak<Clip> rabbit_;
    Weak<Clip> startHintView_;
    Weak<FlyingLandscape> landscape_;
    Weak<Container> blockLayer_;
    Pool<FlyingBlock> topPool_{FlyingBlock::HANGING};
    Pool<FlyingBlock> bottomPool_{FlyingBlock::RISING};
    Point nextPt_;  // where the next column's head will stand; it scrolls with the world
    bool nextIsBottom_ = true;
    double ySpeed_ = 0;  // units a millisecond, downward
    bool isStarted_ = false;
    Scope flying_;
    Scope falling_;
};

}  // namespace minigames
