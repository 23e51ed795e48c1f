#include "core/screen_solution.h"
#include "play/floor/base_floor.h"
#include "play/floor/floor_cover.h"
#include "play/floor/reach.h"
#include "runtime/log.h"

// Where a thing that is let go ends up.

namespace play {
namespace {

constexpr Millis REDROP_WINDOW = 500;
constexpr double CEILING = 10;  // where the top of a floating thing rests

/// Into the stretch from `min` to `max`. If the thing is too large for it, `low` wins.
double shiftInto(double min, double max, double low, double high) {
    return low < min ? min - low : std::min(0.0, max - high);
}

}  // namespace

void BaseFloor::handleEnter(InteractiveObj& item) {
    if (!item.isPerson() && item.type != TYPE_CART) Constant::moveListener().broadcast({item});
}

void BaseFloor::handleDrop(InteractiveObj& item, const IDropHandler* lastHandler, Millis letGoAt) {
    if (isRedrop(item, letGoAt) || !canHandleDrop(item, lastHandler)) layDown(item);
}

/// A thing let go a moment after another goes straight to the floor, so holders cannot pass it to and fro. All hats
/// count as one thing, as do garments and glasses: the old hat that makes way for a new one must not land on the
/// neighbour's head, however long it falls. So what counts is when it set out, not when it arrives; and the memory
/// keeps every drop of the visit, since a thing that set out long ago may still be on its way.
bool BaseFloor::isRedrop(const InteractiveObj& item, Millis letGoAt) {
    const bool wearable = item.type == TYPE_CLOTHE || item.type == TYPE_GLASS || item.type == TYPE_HAT;
    const auto [last, first] = history_.try_emplace(wearable ? -item.type : item.id(), letGoAt);
    if (first) return false;
    const bool again = letGoAt - last->second < REDROP_WINDOW;  // also if it set out before the last one
    last->second = std::max(last->second, letGoAt);
    return again;
}

bool BaseFloor::canHandleDrop(InteractiveObj& item, const IDropHandler* lastHandler) {
    const auto lying = items_.all();
    for (auto each = lying.rbegin(); each != lying.rend(); ++each) {
        auto* holder = (*each)->parent() == itemsLayer_.get() ? (*each)->as<IDropHandler>() : nullptr;
        IDropHandler* handler = holder ? holder->findHandler(item, lastHandler) : nullptr;
        if (!handler || (item.isFloating() && !handler->takesFloatingThings())) continue;
        log("BaseFloor", item.classPath(), "is taken by", (*each)->classPath());
        handler->handleDrop(item);
        return true;
    }
    return false;
}

void BaseFloor::layDown(InteractiveObj& item) {
    item.moveInto(*itemsLayer_);
    const Rect rect = item.getValidRect(*this);
    Point travel{0, CEILING - rect.top()};
    if (!item.isFloating()) {
        // Into the play zone, out of what is forbidden: all of it a way the child sees the thing go.
        travel = {shiftInto(FLOOR_MARGIN, FLOOR_MARGIN + setup_.viewWidth, rect.left(), rect.right()),
                  -shiftInto(-FLOOR_HEIGHT, 0, -rect.bottom(), -rect.top())};  // the bottom edge wins
        travel += forbidden_.pushOut(rect.moved(travel));
        // A character stands tall enough to be seen over what it walks behind.
        const Rect drawn = item.boundsIn(*itemsLayer_).moved(travel);
        const double bottom = rect.bottom() + travel.y;
        if (const Point out = item.isPerson() ? Point{} : wayOutFromBehind(items_.layer(), item, drawn, bottom);
            out != Point{}) {
            travel += out + forbidden_.pushOut(rect.moved(travel + out));
        }
    }
    travel += wayIntoReach(item, item.getValidRect(*this).moved(travel));
    if (travel != Point{}) item.moveBy(travel);
    putItem(item, item.position() + travel);
}

void BaseFloor::bringIntoReach() {
    for (SceneItem* each : items_.all()) {
        auto* thing = each->as<InteractiveObj>();
        const Point way = thing ? wayIntoReach(*thing, thing->getValidRect(*this)) : Point{};
        if (way == Point{}) continue;
        thing->setPosition(thing->position() + way);
        thing->sceneInfo->position += way;
        if (thing->parent() == itemsLayer_.get()) putItem(*thing, thing->sceneInfo->position);  // in its depth again
    }
}

Point BaseFloor::wayIntoReach(const InteractiveObj& item, const Rect& rect) const {
    const auto& buttons = ScreenButtons::getInstance().areas;
    if (!buttons) return {};
    // At the scene's end on a button's side, the play zone meets that edge of the screen.
    const double screenWidth = ScreenSolution::getInstance().getViewport(*this).width;
    std::vector<Rect> covered;
    for (const Rect& button : buttons()) {
        const bool isLeft = button.centre().x < screenWidth / 2;
        covered.push_back(button.moved({FLOOR_MARGIN + (isLeft ? 0 : setup_.viewWidth - screenWidth), 0}));
    }
    // What floats stays at the ceiling, and may only move along it.
    const Rect zone = item.isFloating() ? Rect{FLOOR_MARGIN, rect.y, setup_.viewWidth, rect.height}
                                        : Rect{FLOOR_MARGIN, 0, setup_.viewWidth, FLOOR_HEIGHT};
    return intoReach(rect, covered, zone, [&](const Rect& box) {
        const Point push = item.isFloating() ? Point{} : forbidden_.pushOut(box);
        return std::abs(push.x) + std::abs(push.y) < 0.5;  // it lies where the floor would leave it
    });
}

}  // namespace play
