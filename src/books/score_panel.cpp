/*
 * Steps the panel through its frames, one for each tick: it holds at the counting frame until the
 * shown number reaches the score, then reveals the stars, and calls back on the last frame.
 */
#include "books/score_panel.h"

#include <numeric>

#include "core/lang_data.h"
#include "core/ticker.h"
#include "runtime/drawing.h"
#include "runtime/log.h"

namespace books {
namespace {

constexpr int COUNTING_FRAME = 13;
constexpr int STARS_FRAME = 18;
constexpr std::array STAR_SCORES{50, 70, 80};  // what the score must exceed for each star

}  // namespace

ScorePanel::ScorePanel(const Symbol& art) : Clip(art) {
    stop();
    setVisible(false);
    child("txt").gotoAndStop(LangData::getInstance().lang);
}

void ScorePanel::present(std::span<const double> ratings, Callback<> then) {
    const double sum = std::accumulate(ratings.begin(), ratings.end(), 0.0);
    // Ratings of 0.75 and 0.75 give a score of 75, which is worth two stars. With no ratings the
    // score is 0 and nothing is divided.
    score_ = ratings.empty() ? 0 : static_cast<int>(std::lround(sum / static_cast<double>(ratings.size()) * 100));
    then_ = std::move(then);
    setVisible(true);
    Ticker::getInstance().addListener({stepping_, [this] { step(); }});
}

void ScorePanel::step() {
    if (currentFrame() == COUNTING_FRAME && !countUp()) return;
    nextFrame();
    if (currentFrame() >= STARS_FRAME) stepStars();
    if (!isOnLastFrame()) return;
    halt();
    then_();
}

bool ScorePanel::countUp() {
    const int gap = score_ - shown_;
    // Tens while more than 10 are missing, then ones: 75 counts 10, 20 and so on to 70, then 71 to
    // 75. At a gap of 0 nothing is added, so a score of 0 is reached at once.
    shown_ += gap > 10 ? 10 : std::min(gap, 1);
    child<TextField>("scoreView.scoreTxt").setText(toText(shown_));
    return shown_ == score_;
}

void ScorePanel::stepStars() {
    for (size_t index = 0; index < STAR_SCORES.size(); ++index) {
        Clip& star = child(concat("star", index + 1));
        star.setVisible(score_ > STAR_SCORES[index]);
        // The stars keep pace with the panel: its frame 18 shows their frame 1, its frame 20 their
        // frame 3.
        star.gotoAndStop(currentFrame() - STARS_FRAME + 1);
    }
}

}  // namespace books
