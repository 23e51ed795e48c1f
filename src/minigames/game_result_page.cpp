/*
 * Dims the game and shows one of two panels, depending on whether the score beats the old best.
 * Each panel is built on first need and then kept.
 */
#include "minigames/game_result_page.h"

#include "core/sound_ctrller.h"
#include "runtime/drawing.h"
#include "runtime/library.h"
#include "runtime/log.h"

namespace minigames {

void GameResultPage::doLayout(const Rect& viewport) {
    // The fill is half transparent; without clearing, each layout would darken the screen further.
    dimmer_.clear();
    dimmer_.fill(viewport, Colour::rgb(0x000000, 0.5));
}

void GameResultPage::showResult(int score, int best) {
    // Equalling the best is no new best: 10 against 10 shows the plain panel, 11 against 10 the
    // other with 11 in both fields.
    const bool isNewBest = score > best;
    std::shared_ptr<Clip>& panel = isNewBest ? bestPanel_ : resultPanel_;
    if (!panel) panel = makePanel(isNewBest ? "UI_BEST_PANEL" : "UI_RESULT_PANEL");

    holder_.removeChildren();
    holder_.addChild(*panel);
    panel->child<TextField>("panel.txt_score").setText(toText(score));
    panel->child<TextField>("panel.txt_best").setText(toText(std::max(score, best)));
    panel->gotoAndPlay(1);
    if (isNewBest) showFx("audio/minigame/win.mp3");
}

std::shared_ptr<Clip> GameResultPage::makePanel(std::string_view classPath) {
    auto panel = make<Clip>(symbol(classPath));
    panel->setPosition({944, 297});
    // Wired once at creation, so showing a kept panel again adds no second handler.
    panel->child("panel.btnBack").on(TOUCH_TAP, {*this, [this] { dispatch(BACK); }});
    panel->child("panel.btnRestart").on(TOUCH_TAP, {*this, [this] { dispatch(RESTART); }});
    return panel;
}

}  // namespace minigames
