#pragma once

#include <gmock/gmock.h>

#include "core/screen_solution.h"
#include "minigames/players.h"
#include "minigames/symbols.h"

namespace minigames {

/// A simulated device that shows one mini-game by itself, fitted to the screen as the app does it.
class Arcade {
public:
    explicit Arcade(sim::Setup setup = {}) : sim(withBareStage(std::move(setup))) {}

    /// Puts a game on the display and starts it, before its package has come.
    template <class Game>
    Game& insert() {
        Container& layer = stage().add();
        layer.setPosition(ScreenSolution::getInstance().offset());
        layer.setScale(ScreenSolution::getInstance().scale());
        layer.on(GAME_BACK, {layer, [&layer] { layer.removeFromParent(); }});

        const auto game = library().create<Game>(Game::CLASS_PATH);
        layer.addChild(*game);
        game->startGame();
        game_ = *game;
        return *game;
    }

    /// The same, and waits for the package.
    template <class Game>
    Game& open() {
        Game& game = insert<Game>();
        EXPECT_TRUE(sim.waitUntil([&] { return !game.template firstChild<Clip>()->template as<GameStatusBar>(); }));
        return game;
    }

    bool isGameGone() const { return !game_; }
    Clip& bar() const { return *game_->firstChild<GameStatusBar>(); }
    std::string scoreText() const { return bar().child<TextField>("scoreView.scoreTxt").text(); }
    std::string timeText() const { return bar().child<TextField>("timeView.timeTxt").text(); }

    /// Waits for the end of the run, and says what it shows: "UI_BEST_PANEL 4 4".
    std::string result() {
        if (!players::awaitResult(sim, *game_)) return "no result";
        const Clip& panel = players::resultPanel(*game_);
        return concat(panel.classPath(), " ", panel.child<TextField>("panel.txt_score").text(), " ",
                      panel.child<TextField>("panel.txt_best").text());
    }

    std::vector<std::string> sounds() { return sim.events().take(sim::Kind::Sound); }
    std::vector<std::string> warnings() { return sim.events().take(sim::Kind::Warning); }

    sim::Simulator sim;

private:
    static sim::Setup withBareStage(sim::Setup setup) {
        setup.start = sim::bareStage({registerSymbols});
        return setup;
    }

    Weak<MiniGame> game_;
};

}  // namespace minigames
