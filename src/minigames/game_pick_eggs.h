#pragma once

#include "minigames/egg_or_bomb.h"
#include "minigames/mini_game.h"
#include "minigames/pool.h"

namespace minigames {

/// The catching game: the rabbit follows the finger with its basket. Every egg scores, and a bomb ends the run.
class GamePickEggs final : public MiniGame {
public:
    static constexpr std::string_view CLASS_PATH = "ui.minigames.GamePickEggs";

    GamePickEggs();

    const Clip& rabbit() const { return *rabbit_; }
    /// The middle of the basket.
    Point catchPoint() const { return rabbit_->position() + Point{13.8, 160}; }
    /// What is in the air, oldest first.
    std::vector<EggOrBomb*> falling() const { return fallingLayer_->children<EggOrBomb>(); }

private:
    void initGame(Clip& view) override;
    void beginRun() override;
    void doRestart() override;
    void doClean() override;

    void follow(const TouchEvent& finger);
    void doTick(const TickInfo& tick);
    void dropSomething();
    void letFall(Millis dt);
    void catchEgg();
    void catchBomb();
    void stepBang();
    Pool<EggOrBomb>& pool(bool isBomb) { return isBomb ? bombPool_ : eggPool_; }

    Weak<Clip> rabbit_;
    Weak<Clip> burst_;
    Weak<Container> fallingLayer_;
    Pool<EggOrBomb> eggPool_{EggOrBomb::EGG};
    Pool<EggOrBomb> bombPool_{EggOrBomb::BOMB};
    double targetX_ = 0;
    Millis lastCreate_ = 0;
    bool isFailed_ = false;
    Scope following_;
    Scope running_;
};

}  // namespace minigames
