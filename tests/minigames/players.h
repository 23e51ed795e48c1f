#pragma once

#include "minigames/game_flying.h"
#include "minigames/game_lian_lian_kan.h"
#include "minigames/game_pick_eggs.h"
#include "runtime/drawing.h"
#include "sim/simulator.h"

/// Scripted players. They look at a game and play it by real touches, wherever it stands on the display.
namespace minigames::players {

/// The result page, while it is shown.
inline GameResultPage* resultPage(const MiniGame& game) {
    return game.firstChild<GameResultPage>();
}

/// "UI_BEST_PANEL" or "UI_RESULT_PANEL". The result page must be shown.
inline Clip& resultPanel(const MiniGame& game) {
    return *resultPage(game)->firstChild<Container>()->firstChild<Clip>();
}

/// Waits until the result page has come and its panel stands still.
[[nodiscard]] inline bool awaitResult(sim::Simulator& sim, const MiniGame& game, Millis limit = 30'000) {
    return sim.waitUntil([&] { return resultPage(game) && resultPanel(game).isOnLastFrame(); }, limit);
}

/// "btnBack" or "btnRestart".
inline void tapResultButton(sim::Simulator& sim, const MiniGame& game, std::string_view name) {
    sim.tap(resultPanel(game).child("panel").child(name).localToGlobal());
}

inline void tapBackButton(sim::Simulator& sim, const MiniGame& game) {
    sim.tap(game.firstChild<GameStatusBar>()->child("btnBack").localToGlobal());
}

// The linking game.

[[nodiscard]] inline bool awaitCards(sim::Simulator& sim, const GameLianLianKan& game) {
    return sim.waitUntil([&] { return game.canTouch(); }, 10'000);
}

inline void tapCard(sim::Simulator& sim, const GameLianLianKan& game, Cell cell) {
    sim.tap(game.localToGlobal(game.centreOf(cell)));
}

/// Matches one pair as soon as the cards can be touched.
[[nodiscard]] inline bool matchPair(sim::Simulator& sim, const GameLianLianKan& game) {
    if (!awaitCards(sim, game)) return false;
    const auto pair = game.board().findPair();
    if (!pair) return false;
    const int before = game.score();
    tapCard(sim, game, pair->first);
    tapCard(sim, game, pair->second);
    return game.score() > before;
}

/// Plays until the cards of that level lie ready.
[[nodiscard]] inline bool reachLevel(sim::Simulator& sim, const GameLianLianKan& game, int level) {
    while (awaitCards(sim, game)) {
        if (game.level() >= level) return true;
        if (!matchPair(sim, game)) break;
    }
    return false;
}

// The flying game.

inline constexpr int FRAMES_BETWEEN_TAPS = 3;

/// Whether a rabbit at `hero` with that speed, left alone until the next chance to tap, can stay clear of the ground
/// and the columns for that many chances more.
inline bool canFlyOn(const GameFlying& game, Point hero, double ySpeed, int chances) {
    constexpr Millis FRAME = 1000.0 / Clock::FRAMES_PER_SECOND;
    constexpr double GROUND = 1880;  // in the landscape, with a little to spare
    for (int frame = 0; frame < FRAMES_BETWEEN_TAPS; ++frame) {
        ySpeed += 0.001 * FRAME;
        hero += Point{0.4, ySpeed} * FRAME;
        const auto isTooNear = [&](const FlyingBlock* block) {
            const double nearer = block->isBottom() ? 15 : -15;
            return block->hitTest(hero + Point{-5, nearer}) || block->hitTest(hero + Point{5, nearer});
        };
        if (hero.y - game.landscape().y() > GROUND || std::ranges::any_of(game.blocks(), isTooNear)) return false;
    }
    return chances == 0 || canFlyOn(game, hero, ySpeed, chances - 1) || canFlyOn(game, hero, -0.8, chances - 1);
}

/// Looks as far ahead as there is any way on.
inline bool mustTap(const GameFlying& game) {
    for (int chances = 18; chances >= 0; --chances) {
        if (canFlyOn(game, game.rabbit().position(), game.ySpeed(), chances)) return false;
        if (canFlyOn(game, game.rabbit().position(), -0.8, chances)) return true;
    }
    return false;
}

/// Flies until the score is reached, tapping only when it must, and then leaves the rabbit to fall. False if it crashed
/// before.
[[nodiscard]] inline bool passColumns(sim::Simulator& sim, const GameFlying& game, int score) {
    const Point finger = stage().screen().centre();
    while (game.score() < score && game.rabbit().currentFrame() == 1) {
        if (!game.isStarted() || mustTap(game)) {
            sim.down(finger);
            sim.up(finger);
        }
        sim.waitFrames(FRAMES_BETWEEN_TAPS);
    }
    return game.score() >= score;
}

// The catching game.

/// Keeps a finger down and, frame by frame, steers the basket to the x that `aim` names, until `done` or a bomb.
template <class Aim, class Done>
void steerBasket(sim::Simulator& sim, const GamePickEggs& game, Aim aim, Done done) {
    Point finger = game.localToGlobal(game.catchPoint());
    sim.down(finger);
    for (int frame = 0; frame < 3000 && !done() && game.rabbit().currentFrame() == 1; ++frame) {
        finger.x = game.localToGlobal({aim() - (game.catchPoint().x - game.rabbit().x()), 0}).x;
        sim.move(finger);
        sim.waitFrames(1);
    }
    sim.up(finger);
}

/// Where the eggs, or the bombs, are that have not passed the basket yet, lowest first.
inline std::vector<Point> stillToCome(const GamePickEggs& game, bool bombs) {
    std::vector<Point> places;
    for (const EggOrBomb* object : game.falling()) {
        if (object->isBomb == bombs && object->y() < game.catchPoint().y + 90) places.push_back(object->position());
    }
    std::ranges::sort(places, std::greater{}, &Point::y);
    return places;
}

/// Catches eggs and dodges bombs until the score is reached. False if a bomb got it first.
[[nodiscard]] inline bool catchEggs(sim::Simulator& sim, const GamePickEggs& game, int score) {
    const auto aim = [&] {
        const Point basket = game.catchPoint();
        const auto isSafe = [&](double x) {
            return std::ranges::none_of(stillToCome(game, true), [&](Point bomb) {
                const bool onTheWay = bomb.x > std::min(x, basket.x) - 60 && bomb.x < std::max(x, basket.x) + 60;
                return (onTheWay && bomb.y > basket.y - 180) || (std::abs(bomb.x - x) < 90 && bomb.y > basket.y - 400);
            });
        };
        for (const Point egg : stillToCome(game, false)) {
            if (isSafe(egg.x)) return egg.x;
        }
        return isSafe(basket.x) ? basket.x : basket.x + (basket.x < 960 ? 200 : -200);
    };
    steerBasket(sim, game, aim, [&] { return game.score() >= score; });
    return game.score() >= score;
}

/// Ends the run. Eggs that happen to fall into the basket meanwhile still score.
inline void catchBomb(sim::Simulator& sim, const GamePickEggs& game) {
    const auto aim = [&] {
        const std::vector<Point> bombs = stillToCome(game, true);
        return bombs.empty() ? game.catchPoint().x : bombs.front().x;
    };
    steerBasket(sim, game, aim, [] { return false; });
}

}  // namespace minigames::players
