#pragma once

#include <string>

#include "core/ticker.h"
#include "minigames/game_result_page.h"
#include "minigames/game_status_bar.h"

namespace minigames {

/// The frame that all mini-games share: the package, the score and the best score, a countdown, the status bar and the
/// result page. Make a game by its class path, put it on the display in design units, call `startGame`, and take it
/// off again when `GAME_BACK` bubbles up.
class MiniGame : public Container {
public:
    std::string_view classPath() const override { return config_.classPath; }

    /// Begins a run, as soon as the package is there.
    void startGame();

    int score() const { return score_; }

protected:
    struct Config {
        std::string_view classPath;
        std::string_view assetId;  ///< the package, and the stem of the best score's key
        std::string_view analyticsEvent;
        bool showsTime = false;
    };

    explicit MiniGame(const Config& config);

    /// Builds the playfield in the package's root clip. Nothing else of a game is called before it.
    virtual void initGame(Clip& view) = 0;
    virtual void beginRun() = 0;
    /// The countdown has run out.
    virtual void stopGame() {}
    /// Clears away what the last run left, before the next one begins.
    virtual void doRestart() = 0;
    /// The game has left the display for good: it ends its ticks, tweens and listeners.
    virtual void doClean() = 0;

    /// The playfield: the screen in the game's coordinates, as it was when the package came.
    const Rect& viewport() const { return viewport_; }
    void increase(int points);
    /// Ends the run on the result page, and stores the best score.
    void showResult();

    // The countdown.
    void setTimes(Millis times);
    void startTick();
    void stopTick();
    void onTimeGot();

private:
    void requestPackage();
    void onAssetLoaded(Clip& view);
    void fitToScreen();
    void coverScreen();
    void countDown(const TickInfo& tick);
    void doBack();
    void restart();
    void onRemoved();
    std::string bestScoreKey() const;

    Config config_;
    GameStatusBar& statusBar_;
    std::shared_ptr<Shape> backing_ = make<Shape>();  // the whole screen, under everything, taking every touch
    std::shared_ptr<Shape> bars_ = make<Shape>();     // over whatever of the screen lies beside the playfield
    std::shared_ptr<GameResultPage> resultPage_ = make<GameResultPage>();
    Rect viewport_;
    int score_ = 0;
    int bestScore_ = 0;
    Millis times_ = 0;
    enum class State { Loading, LoadingAndWanted, Built, Removed } state_ = State::Loading;
};

}  // namespace minigames
