/*
 * Makes juice in two steps that are joined by an event. JuiceMachine takes a fruit, works for a
 * second of ticks and bubbles JUICE_READY with the kind of fruit. ServiceStation listens for it
 * and drops a fresh cup of that kind onto its counter. The fruit's kind travels the whole way and
 * ends as the frame of the cup's juice clip.
 */
#include "scenes/game_hall/juice_bar.h"

#include "core/sound_ctrller.h"
#include "core/ticker.h"
#include "play/characters/animals.h"
#include "runtime/chance.h"
#include "runtime/library.h"
#include "scenes/game_hall/serve.h"

namespace game_hall {
namespace {

constexpr auto JUICE_CUP = "ui.youxiting.JuiceCup";
constexpr auto WHIRRING = "audio/youxiting/juice.mp3";
constexpr Millis JUICING_TIME = 1000;
constexpr int AT_REST = 1;
constexpr int WORKING = 2;

// Serves as the staff's line and as the default character's y, so the two move together.
constexpr double STAFF_LINE = 200;
constexpr double COUNTER_BACK = 166;
constexpr double BESIDE_THE_BLENDER = 216;
constexpr double FRUIT_SHELF = 340;
constexpr double CUP_FALL = 80;

}  // namespace

JuiceMachine::JuiceMachine(const Symbol& art) : DropContainer(art, {.takes = {TYPE_FRUIT}}) {
    stop();
    setIgnoresTouches(true);
}

bool JuiceMachine::canAcceptItem(const Landing& at) const {
    // The cast is tested here so that handleDrop can use its result unchecked.
    return !isWorking_ && at.item.as<Fruit>() && between(at.centre.x, -58, 30) && between(at.centre.y, -80, 50);
}

void JuiceMachine::handleDrop(InteractiveObj& item) {
    const Fruit::Kind fruitType = item.as<Fruit>()->fruitType;
    isWorking_ = true;
    gotoAndStop(WORKING);
    child("juice.juice").gotoAndStop(fruitType);
    item.reborn();
    showFx(WHIRRING);
    // The lambda carries its own running total, which starts at zero for each fruit. With ticks of
    // 16 ms, the 62nd brings it to 992 and the 63rd to 1008, which finishes the juice.
    Ticker::getInstance().addListener({working_, [this, fruitType, times = Millis{0}](const TickInfo& tick) mutable {
                                           times += tick.dt;
                                           if (times >= JUICING_TIME) finish(fruitType);
                                       }});
}

void JuiceMachine::finish(Fruit::Kind fruitType) {
    // Cancelling first ends the ticks, so one fruit gives one cup. The blender is back at rest
    // before the event goes out, ready for the next fruit by the time a listener runs.
    working_.cancel();
    isWorking_ = false;
    gotoAndStop(AT_REST);
    stopFx(WHIRRING);
    bubble(JUICE_READY, fruitType);
}

ServiceStation::ServiceStation(const Symbol& art)
    : StaffedCounter(art,
                     {.key = "youxiting_servicestation",
                      .defaults = {{JUICE_CUP, 199.15, 138.25},
                                   {JUICE_CUP, 153.3, 169.6},
                                   {JUICE_CUP, 96.2, 190.95},
                                   {"ui.youxiting.Apple", -151.9, 320.6},
                                   {"ui.youxiting.Orange", -97.15, 341.65},
                                   {"ui.youxiting.Strawberry", -32.65, 346.35},
                                   {"ui.youxiting.Bananer", 52.7, 339.45},
                                   {"ui.youxiting.Grape", 147, 328.9}}},
                     {.line = STAFF_LINE,
                      .depth = 1,
                      .listField = "persons",
                      .numberField = "idx",
                      .defaults = {{A_DEER, {28, STAFF_LINE}}}}) {
    on(JUICE_READY, {*this, &ServiceStation::serveJuice});
}

bool ServiceStation::accepts(const Landing& at) const {
    // Characters are judged by their point alone, things by their outer edges.
    if (at.isPerson) return between(at.point.x, -107, 102) && at.point.y < 220;
    return at.left > -200 && at.right < 220 && at.bottom < 380;
}

double ServiceStation::settle(const Landing& at) const {
    // A thing with bottom and foot at 270 goes to the fruit shelf at 340. With its bottom at 250
    // it stays on the counter: at 216 if it lies wholly left of -81, otherwise at 166.
    if (at.bottom > 264 && at.foot < FRUIT_SHELF) return at.fallTo(FRUIT_SHELF);
    return at.fallTo(at.right < -81 ? BESIDE_THE_BLENDER : COUNTER_BACK);
}

void ServiceStation::serveJuice(const ExEvent<Fruit::Kind>& ready) {
    // The cup starts as apple juice, so its kind is set before it is served.
    auto& cup = addSymbol<JuiceCup>(layer(), JUICE_CUP);
    cup.setKind(ready.data);
    serve(cup, layer(), {randomBetween(-41, 219), randomBetween(138, 188)}, CUP_FALL);
}

}  // namespace game_hall
