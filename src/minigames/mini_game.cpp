/*
 * Runs what surrounds a mini-game, from loading its package to showing the result and cleaning up.
 * The constructor puts up the backdrop and the shared status bar and requests the package; its
 * arrival fixes the playfield, lets the derived game build itself and starts a run if one was
 * already wanted. `state_` keeps these steps in order, since the package, the call of `startGame`
 * and the removal can come in different orders. A run ends in `showResult`, from which the player
 * goes back or restarts.
 */
#include "minigames/mini_game.h"

#include <charconv>

#include "core/assets_manager.h"
#include "core/data_manager.h"
#include "core/log_app.h"
#include "core/screen_solution.h"
#include "runtime/library.h"
#include "runtime/log.h"

namespace minigames {
namespace {

constexpr Millis TIME_BONUS = 8000;
/// What every game's background covers: screens from 4:3 to 21:9, and a little more.
constexpr Rect LARGEST_PLAYFIELD{-320, -200, 2560, 1480};
constexpr Colour BACKDROP = Colour::rgb(0x55364a);

/// The one bar that moves from game to game.
struct SharedStatusBar : OnePerLaunch<SharedStatusBar> {
    std::shared_ptr<GameStatusBar> bar = make<GameStatusBar>(symbol(GameStatusBar::CLASS_PATH));
};

// A missing or blank entry counts as 0 without a warning; other text, a negative number or one too
// large for an int gives 0 with one. So " 42 " reads as 42, but "42x" as 0.
int readScore(const std::string& key) {
    constexpr std::string_view BLANKS = " \t\r\n";
    const std::string text = readData(key).value_or("");
    const size_t start = text.find_first_not_of(BLANKS);
    if (start == std::string::npos) return 0;
    int score = 0;
    const auto [end, error] = std::from_chars(text.data() + start, text.data() + text.size(), score);
    const bool onlyBlanksFollow = text.find_first_not_of(BLANKS, end - text.data()) == std::string::npos;
    if (error == std::errc{} && onlyBlanksFollow && score >= 0) return score;
    warn("MiniGame", key, " is no score");
    return 0;
}

}  // namespace

MiniGame::MiniGame(const Config& config)
    : config_(config), statusBar_(*SharedStatusBar::getInstance().bar), bestScore_(readScore(bestScoreKey())) {
    // Nothing of the scene beneath shows or takes a touch, whether the package comes or not.
    addChild(*backing_);
    once(ADDED_TO_STAGE, {*this, &MiniGame::coverScreen});
    ScreenSolution::getInstance().addListener({*this, &MiniGame::coverScreen});
    // The bar still shows what the last game left on it; this one shows its own from its first picture.
    addChild(statusBar_);
    statusBar_.setScore(score_);
    statusBar_.showTimeView(false);
    resultPage_->on(GameResultPage::BACK, {*this, &MiniGame::doBack});
    resultPage_->on(GameResultPage::RESTART, {*this, &MiniGame::restart});
    requestPackage();
    on(REMOVED_FROM_STAGE, {*this, &MiniGame::onRemoved});
}

void MiniGame::requestPackage() {
    // The callback is the loader's own, so that it can still release a package that comes after the game has gone.
    AssetsManager& assets = AssetsManager::getInstance();
    // The weak reference doesn't keep the game alive while it loads. The state is tested too,
    // because a removed game may still be held by someone.
    const auto onArrival = [&assets, game = Weak(*this), id = config_.assetId](Clip& view) {
        if (game && game->state_ != State::Removed) {
            game->onAssetLoaded(view);
        } else {
            assets.releaseAsset(id);
        }
    };
    assets.requestAssets(config_.assetId, {assets, onArrival});
}

void MiniGame::onAssetLoaded(Clip& view) {
    // The backing lies at 0 and the status bar above it, so 1 and 2 put the view and then the bars
    // between them.
    addChildAt(view, 1);
    addChildAt(*bars_, 2);
    // This is set once and must come before `fitToScreen`, which divides by its width and height.
    viewport_ = ScreenSolution::getInstance().getViewport(*this).intersection(LARGEST_PLAYFIELD);
    fitToScreen();
    ScreenSolution::getInstance().addListener({*this, &MiniGame::fitToScreen});
    statusBar_.doLayout(viewport_);
    statusBar_.showTimeView(config_.showsTime);
    LogApp::getInstance().logEvent(config_.analyticsEvent);
    initGame(view);
    // The state must be Built before `startGame` runs, or that call would return without
    // beginning.
    if (std::exchange(state_, State::Built) == State::LoadingAndWanted) startGame();
}

/// A run keeps its playfield when the window changes: all of it is shown, as large as fits.
void MiniGame::fitToScreen() {
    if (!parent()) return;
    const Rect room = ScreenSolution::getInstance().getViewport(*parent());
    // The smaller ratio lets both sides fit: a playfield of 2000 by 1000 in a room of 1000 by 800
    // gets min(0.5, 0.8) = 0.5.
    const double scale = std::min(room.width / viewport_.width, room.height / viewport_.height);
    setScale(scale);
    setPosition(room.centre() - viewport_.centre() * scale);

    // Measured only now, because the screen in the game's own coordinates depends on the scale and
    // position just set.
    const Rect screen = ScreenSolution::getInstance().getViewport(*this);
    bars_->clear();
    for (const Rect bar : {Rect::spanning(screen.topLeft(), {screen.right(), viewport_.top()}),
                           Rect::spanning(screen.topLeft(), {viewport_.left(), screen.bottom()}),
                           Rect::spanning({screen.left(), viewport_.bottom()}, screen.bottomRight()),
                           Rect::spanning({viewport_.right(), screen.top()}, screen.bottomRight())}) {
        // A side on which the playfield reaches the screen's edge needs no bar, and the threshold
        // also drops slivers from rounding.
        if (std::min(bar.width, bar.height) > 0.01) bars_->fill(bar, BACKDROP);
    }
    // The backing is drawn in the game's coordinates too, so a new scale makes its old rectangle
    // wrong.
    coverScreen();
}

void MiniGame::coverScreen() {
    if (!isOnStage()) return;
    backing_->clear();
    backing_->fill(ScreenSolution::getInstance().getViewport(*this), BACKDROP);
}

void MiniGame::startGame() {
    // A call before the package has come is remembered, and `onAssetLoaded` carries it out. After
    // removal a call does nothing.
    if (state_ == State::Loading) state_ = State::LoadingAndWanted;
    if (state_ != State::Built) return;
    score_ = 0;
    statusBar_.setScore(score_);
    beginRun();
}

void MiniGame::increase(int points) {
    score_ += points;
    statusBar_.setScore(score_);
}

void MiniGame::showResult() {
    addChild(*resultPage_);
    resultPage_->doLayout(viewport_);
    // The page gets the earlier best score, so it must be called before the new score is merged
    // into it.
    resultPage_->showResult(score_, bestScore_);
    bestScore_ = std::max(bestScore_, score_);
    saveData(bestScoreKey(), toText(bestScore_));
}

void MiniGame::setTimes(Millis times) {
    times_ = times;
    statusBar_.setTime(times_);
}

void MiniGame::startTick() {
    Ticker::getInstance().addListener({*this, &MiniGame::countDown});
}

void MiniGame::stopTick() {
    Ticker::getInstance().removeListener({*this, &MiniGame::countDown});
}

void MiniGame::onTimeGot() {
    setTimes(times_ + TIME_BONUS);
}

void MiniGame::countDown(const TickInfo& tick) {
    setTimes(times_ - tick.dt);
    if (times_ > 0) return;
    // The ticks end first, so that the same run can't end a second time.
    stopTick();
    stopGame();
    showResult();
}

void MiniGame::doBack() {
    resultPage_->removeFromParent();
    bubble(GAME_BACK);
}

void MiniGame::restart() {
    resultPage_->removeFromParent();
    // The old run is cleared away before `startGame` resets the score and calls `beginRun`.
    doRestart();
    startGame();
}

void MiniGame::onRemoved() {
    stopTick();
    resultPage_->removeFromParent();
    // Before Built there is no playfield to clean, and the package is released by the callback
    // when it arrives. The exchange also keeps a second removal from cleaning and releasing again.
    if (std::exchange(state_, State::Removed) != State::Built) return;
    doClean();
    AssetsManager::getInstance().releaseAsset(config_.assetId);
}

std::string MiniGame::bestScoreKey() const {
    // The key under which scores are stored hangs on the asset id, so a changed id starts again
    // from a best score of 0.
    return concat(config_.assetId, "_score");
}

}  // namespace minigames
