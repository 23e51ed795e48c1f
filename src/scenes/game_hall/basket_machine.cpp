/*
 * Runs a ball game in which points are counted while the ball falls. handleDrop starts the fall
 * and, if the ball is in line with the basket, puts it on checkedArr_; doTick then watches the
 * list until the ball passes the scoring line or is taken away. The tick listener is dropped once
 * the list is empty. Score and balls share one record.
 */
#include "scenes/game_hall/basket_machine.h"

#include "core/sound_ctrller.h"
#include "core/ticker.h"
#include "play/holders/surface.h"
#include "play/objects/records.h"
#include "play/objects/utils.h"
#include "runtime/drawing.h"

namespace game_hall {
namespace {

constexpr double BASKET_REACH = 50;  // to either side
constexpr double SCORING_LINE = -88;
constexpr double TRAY_LINE = 61;
constexpr size_t SCORE_DIGITS = 3;

struct MachineRecord {
    ChildRows items;
    int score = 0;
};
STORED_RECORD(MachineRecord, items, score)

MachineRecord firstVisit() {
    constexpr auto BALL = "ui.bcgc.Basketball1";
    return {
        {{BALL, -39.65, 82.45}, {BALL, 68, 61.45}, {BALL, 93.55, 127.15}, {BALL, -92.95, 127.15}, {BALL, -2.4, 136.4}}};
}

}  // namespace

BasketMachine::BasketMachine(const Symbol& art)
    : DropContainer(art, {.key = "youxiting_basketmachine", .takes = {TYPE_BASKET_BALL}}) {
    basket_.setIgnoresTouches(true);  // a ball can be snatched out of the net
}

void BasketMachine::handleDrop(InteractiveObj& ball) {
    ball.moveInto(balls_);
    std::erase(checkedArr_, &ball);  // one that was snatched and dropped again between two frames
    // With the basket at x 100, a ball at 149 is centred and watched, while one at 150 just falls.
    if (std::abs(ball.x() - basket_.x()) < BASKET_REACH) {
        ball.setX(basket_.x());
        checkedArr_.emplace_back(&ball);
        Ticker::getInstance().addListener({*this, &BasketMachine::doTick});
    }
    // A ball at y -150 falls 211 to the tray line; one already below that line falls 0 rather than
    // being lifted.
    setDown(ball, balls_, {0, std::max(0.0, TRAY_LINE - ball.y())});
}

void BasketMachine::doTick() {
    // Taking the list out first lets the loop put unfinished balls back without changing what it
    // walks over.
    for (const auto& ball : std::exchange(checkedArr_, {})) {
        // A ball that is gone or has been snatched out of the layer leaves the watch without a
        // point.
        if (!ball || ball->parent() != &balls_) continue;
        if (ball->y() > SCORING_LINE) {
            showFx("audio/youxiting/basketball.mp3");
            setScore(score_ + 1);
            basket_.play();
        } else {
            checkedArr_.push_back(ball);
        }
    }
    if (checkedArr_.empty()) Ticker::getInstance().removeListener({*this, &BasketMachine::doTick});
}

void BasketMachine::setScore(int score) {
    // The upper limit leaves room for the + 1 in doTick, and a negative stored score becomes 0.
    score_ = std::clamp(score, 0, std::numeric_limits<int>::max() - 1);
    std::string digits = std::to_string(score_);
    if (digits.size() < SCORE_DIGITS) digits.insert(0, SCORE_DIGITS - digits.size(), '0');
    child<TextField>("scoreTxt").setText(digits);
}

void BasketMachine::save() {
    DropContainer::save();
    writeRecord(getAssetId(), MachineRecord{Utils::getChildren(balls_), score_});
}

void BasketMachine::recover() {
    DropContainer::recover();
    const auto record = readRecord<MachineRecord>(getAssetId()).value_or(firstVisit());
    setScore(record.score);
    Utils::autoLoad(balls_, record.items);
}

}  // namespace game_hall
