/*
 * Tosses a dropped thing up, then shrinks it to nothing on its way into the throat, and finally
 * has it reborn. Each stage is started by the end of the one before.
 */
#include "scenes/stage/bin.h"

#include "runtime/tween.h"

namespace stage {
namespace {

constexpr Point TOSSED_UP{0, -270};
constexpr double THROAT = -74;
constexpr Millis SWALLOWING_TIME = 500;

}  // namespace

LaJiTong::LaJiTong(const Symbol& art) : DropContainer(art, {.refuses = {TYPE_PERSON}}) {
    setTakesChildrensTouches(true);
}

void LaJiTong::handleDrop(InteractiveObj& item) {
    item.moveInto(*this);
    // The callback is tied to the item, not to the bin, because the item is what it works on.
    item.moveTo(TOSSED_UP, {item, [&item] { dropItem(item); }});
}

void LaJiTong::dropItem(InteractiveObj& item) {
    tween(item, SWALLOWING_TIME, {.y = THROAT, .scale = 0},
          {.ease = Ease::Linear, .then = {item, [&item] { item.reborn(); }}});
}

}  // namespace stage
