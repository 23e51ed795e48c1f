/*
 * Shows a `LinkBoard` as cards and turns taps into links. The board changes as soon as a pair is
 * matched, while its two cards stay visible until their line has run its course. When the last
 * line is gone, the next level is dealt or the cards glide to their shuffled cells. `canTouch_` is
 * off from the match that clears or shuffles the board until all cards are home again, and
 * `travelling_` and `linking_` hold the tick listeners for cards and lines.
 */
#include "minigames/game_lian_lian_kan.h"

#include <ranges>

#include "core/sound_ctrller.h"
#include "runtime/log.h"

namespace minigames {
namespace {

// 282 + 35 = 317 from centre to centre. A card answers within 144 of its centre at most, less than
// half the pitch, so cards at home never compete for a tap.
constexpr double CELL_PITCH = LianLianKanCard::SIZE + 35;
constexpr double STATUS_BAND = 160;
constexpr double DEAL_SPEED = 2;
constexpr double GLIDE_SPEED = 1;

std::string describe(Cell cell) {
    return concat("(", cell.row, " ", cell.column, ")");
}

void burstAt(Clip& burst, Point place) {
    burst.setPosition(place);
    burst.snap();
    burst.gotoAndPlay(1);
}

}  // namespace

GameLianLianKan::GameLianLianKan()
    : MiniGame(
          {.classPath = CLASS_PATH, .assetId = "game_lianliankan", .analyticsEvent = "玩连连看", .showsTime = true}) {}

void GameLianLianKan::initGame(Clip& view) {
    effectLayer_ = view.add();  // lines in flight pass under the cards
    cardLayer_ = view.add();
    cardLayer_->on(TOUCH_TAP, {*this, &GameLianLianKan::onTap});
    ani1_ = view.child("ani1");
    ani2_ = view.child("ani2");
    // Each burst is moved to the top in turn, so `ani1_` ends up over `ani2_`. Lying over the
    // cards, they must let touches through.
    for (Clip* burst : {ani2_.get(), ani1_.get()}) {
        view.setChildIndex(*burst, view.numChildren() - 1);
        burst->gotoAndStop(burst->totalFrames());
        burst->setIgnoresTouches(true);
    }
    setTimes(linkLevel(1).time * 1000);  // what the first run begins with, shown while the game fades in
}

void GameLianLianKan::beginRun() {
    level_ = 1;
    dealLevel();
}

// Cancelling `travelling_` also keeps the clock from being started by cards that would still have
// arrived.
void GameLianLianKan::stopGame() {
    travelling_.cancel();
    linking_.cancel();
    canTouch_ = false;
}

void GameLianLianKan::doRestart() {
    // The selected look has to come off before the card returns to the pool, from which a later
    // deal may take it.
    select(nullptr);
    for (LianLianKanCard* card : cardLayer_->children<LianLianKanCard>()) cardPool_.giveBack(*card);
    for (LinkLine* line : effectLayer_->children<LinkLine>()) putAway(*line);
}

Rect GameLianLianKan::cardArea() const {
    return Rect::spanning(viewport().topLeft() + Point{0, STATUS_BAND}, viewport().bottomRight());
}

Point GameLianLianKan::centreOf(Cell cell) const {
    // Cells count from 1. With 3 columns the middle is 2, so the columns lie at -317, 0 and 317;
    // the ring's columns 0 and 4 follow at -634 and 634.
    const Point fromMiddle{cell.column - (board_.columns() + 1) / 2.0, cell.row - (board_.rows() + 1) / 2.0};
    return cardArea().centre() + fromMiddle * CELL_PITCH;
}

void GameLianLianKan::dealLevel() {
    const LinkLevel& level = linkLevel(level_);
    board_ = LinkBoard::deal(level);
    isDirty_ = false;
    setTimes(level.time * 1000);

    const Point middle = cardArea().centre();
    for (const Cell cell : board_.occupiedCells()) {
        LianLianKanCard& card = cardPool_.take(*cardLayer_);
        card.setKind(board_.at(cell));
        card.cell = cell;
        // It starts off the screen, on the ray from the middle through its cell.
        const Point ray = centreOf(cell) - middle;
        const double angle = toRadians(ray.angle());
        // Adding the screen's full width and height to the ray puts the start beyond the edge in
        // that direction.
        card.setPosition(middle + Point{(ray.length() + viewport().width) * std::cos(angle),
                                        (ray.length() + viewport().height) * std::sin(angle)});
    }
    sendCardsHome(DEAL_SPEED);
}

void GameLianLianKan::sendCardsHome(double speed) {
    canTouch_ = false;
    const auto travel = [this, speed](const TickInfo& tick) {
        bool allHome = true;
        // Every card takes its step before `allHome` is judged, so none waits for another. The
        // exact comparison relies on `approach` ending on `home` itself.
        for (LianLianKanCard* card : cardLayer_->children<LianLianKanCard>()) {
            const Point home = centreOf(card->cell);
            card->setPosition(approach(card->position(), home, speed * tick.dt));
            allHome = allHome && card->position() == home;
        }
        if (!allHome) return;
        travelling_.cancel();
        canTouch_ = true;
        startTick();
    };
    Ticker::getInstance().addListener({travelling_, travel});
}

// Needs as many cards of each kind on the layer as on the board, or `alike` would run empty. That
// is why it waits until the lines are gone and their matched cards put away. Cards of a kind are
// interchangeable, so any of them may take any of that kind's cells.
void GameLianLianKan::glideToShuffledCells() {
    isDirty_ = false;
    std::map<CardKind, std::vector<LianLianKanCard*>> byKind;
    for (LianLianKanCard* card : cardLayer_->children<LianLianKanCard>()) byKind[card->kind()].push_back(card);
    for (const Cell cell : board_.occupiedCells()) {
        std::vector<LianLianKanCard*>& alike = byKind[board_.at(cell)];
        alike.back()->cell = cell;
        alike.pop_back();
    }
    stopTick();
    sendCardsHome(GLIDE_SPEED);
}

void GameLianLianKan::onTap(const TouchEvent& tap) {
    if (!canTouch_) return;
    const Point point = cardLayer_->globalToLocal(tap.point);
    const auto cards = cardLayer_->children<LianLianKanCard>();
    const auto found = std::ranges::find_if(cards, [&](const LianLianKanCard* card) { return card->covers(point); });
    if (found == cards.end()) return;

    LianLianKanCard* const first = selected_.get();
    LianLianKanCard* const tapped = *found;
    // A second tap ends the selection whatever it hits: the same card, a match or a wrong card.
    // `first` was read beforehand because this clears `selected_`, and a matched pair leaves
    // without the selected look.
    select(first ? nullptr : tapped);
    if (!first || first == tapped) {
        showFx("audio/minigame/lianliankan/click.mp3");
    } else if (const auto corners = board_.link(first->cell, tapped->cell)) {
        match(*first, *tapped, *corners);
        showFx("audio/minigame/lianliankan/right.mp3");
    } else {
        showFx("audio/minigame/lianliankan/wrong.mp3");
    }
}

void GameLianLianKan::select(LianLianKanCard* card) {
    if (selected_) selected_->setSelected(false);
    selected_ = card;
    if (selected_) selected_->setSelected(true);
}

void GameLianLianKan::match(LianLianKanCard& first, LianLianKanCard& second, const LinkBoard::Corners& corners) {
    std::vector<Point> turns;
    std::string path = describe(first.cell);
    for (const Cell corner : corners) {
        turns.push_back(centreOf(corner));
        path += describe(corner);
    }
    log("GameLianLianKan", path + describe(second.cell));
    effectLayer_->add<LinkLine>(first, second, std::move(turns), viewport());
    // The first line starts the listener; later ones join it. More pairs may be linked while lines
    // are still in flight.
    if (effectLayer_->numChildren() == 1) {
        Ticker::getInstance().addListener({linking_, [this](const TickInfo& tick) { advanceLines(tick); }});
    }

    increase(2);
    // Emptying the cells at once opens them for the next link. The cards are still there to be
    // tapped, but their cells now hold `NO_CARD`, which `link` refuses.
    board_.remove(first.cell);
    board_.remove(second.cell);
    isDirty_ = board_.shuffleIfStuck();
    // When this turns touches off, `sendCardsHome` turns them on again after the new deal or the
    // glide.
    canTouch_ = !isDirty_ && !board_.isCleared();
}

void GameLianLianKan::advanceLines(const TickInfo& tick) {
    // `finish` takes lines off the layer, so the loop runs over a separate list.
    const auto lines = effectLayer_->children<LinkLine>();
    for (LinkLine* line : std::views::reverse(lines)) {
        line->advance(tick.dt);
        if (line->isComplete()) finish(*line);
    }
    if (effectLayer_->numChildren() > 0) return;

    linking_.cancel();
    if (board_.isCleared()) {
        // After the last level, the last one is dealt again and again.
        level_ = std::min(level_ + 1, LAST_LINK_LEVEL);
        dealLevel();
    } else if (isDirty_) {
        glideToShuffledCells();
    }
}

void GameLianLianKan::finish(LinkLine& line) {
    // One card is enough to ask, since linked cards are alike. A pair of time cards thus counts
    // once.
    if (line.card1.kind() == TIME_CARD) onTimeGot();
    burstAt(*ani1_, line.card1.position());
    burstAt(*ani2_, line.card2.position());
    putAway(line);
}

void GameLianLianKan::putAway(LinkLine& line) {
    // The line holds the references to both cards, so it is removed last.
    cardPool_.giveBack(line.card1);
    cardPool_.giveBack(line.card2);
    line.removeFromParent();
}

}  // namespace minigames
