/*
 * Serves popcorn and seats customers. A press on the machine makes a new tub, lets it fall onto
 * the counter and asks for smoke; the stools decide who or what may sit and where it rests.
 */
#include "scenes/game_hall/popcorn_machine.h"

#include "play/scene_events.h"
#include "runtime/chance.h"
#include "runtime/library.h"
#include "scenes/game_hall/serve.h"

namespace game_hall {
namespace {

constexpr double CUSHION_BACK = -82;
constexpr double CUSHION_FRONT = -39;
constexpr double SPOUT_HEIGHT = 150;  // above the counter

}  // namespace

PopCornDeng::PopCornDeng(const Symbol& art, std::string key, ChildRows defaults)
    : Seat(art,
           {.key = std::move(key), .takes = {}, .keeps = SeatSetup::Keeps::Rows, .defaults = std::move(defaults)}) {}

bool PopCornDeng::accepts(const Landing& at) const {
    if (std::abs(at.point.x) >= 50) return false;
    return at.isPerson ? between(at.point.y, -80, 0) : at.bottom > -80 && at.top < 0;
}

Point PopCornDeng::placeFor(const Landing& at) const {
    if (at.isPerson) return {};
    // Shifts a thing just enough to bring its foot onto the cushion. A foot at -90 moves down 8 to
    // -82, one at -20 moves up 19 to -39, and one at -60 stays.
    return {0, at.point.y + std::clamp(at.foot, CUSHION_BACK, CUSHION_FRONT) - at.foot};
}

PopCornMachine::PopCornMachine(const Symbol& art)
    : Surface(art,
              {.key = "youxiting_popcornmachine", .refuses = {TYPE_PERSON}, .defaults = {{POPCORN_TUB, -96.1, 7.35}}}) {
    child("machine").on(TOUCH_DOWN, {*this, &PopCornMachine::pop});
}

void PopCornMachine::pop(TouchEvent& press) {
    press.consume();
    auto& tub = addSymbol<InteractiveObj>(layer(), POPCORN_TUB);
    serve(tub, layer(), {randomBetween(-124, -38), randomBetween(-14, -8)}, SPOUT_HEIGHT);
    // Comes after serve, since the tub's global position depends on the layer it has been added
    // to.
    bubble(SHOW_SMOKE, tub.localToGlobal());
}

}  // namespace game_hall
