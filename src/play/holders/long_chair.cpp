/*
 * Sets a newcomer on the bench's line and spreads the push to its neighbours in waves. Each wave
 * holds the places taken in the one before, and a neighbour moves at most once, so the spreading
 * ends.
 */
#include "play/holders/long_chair.h"

namespace play {
namespace {

constexpr double SEAT_LINE = 4.4;     // where a character's origin rests
constexpr double SURFACE_LINE = -43;  // where the middle of a thing rests
constexpr double GAP = 5;

/// A place that has just been taken, and the way its taker was pushed; 0 for the newcomer.
struct Push {
    Rect place;
    int direction = 0;
};

/// How far `rect` must move to get out of the way.
double shiftClearOf(const Push& push, const Rect& rect) {
    const Rect& taken = push.place;
    int direction = push.direction;
    if (direction == 0) {
        // With 100 to 200 taken, a neighbour at 180 to 260 overlaps by 20 and moves 25 right, to
        // start at 205.
        const double overlap = rect.intersection(taken).width + GAP;
        if (rect.left() < taken.left()) return -overlap;
        if (rect.right() > taken.right()) return overlap;
        // A neighbour no wider than the taken place goes to the side its centre is nearer: 120 to
        // 150 within 100 to 200 moves by -55, to 65 to 95.
        direction = rect.centre().x < taken.centre().x ? -1 : 1;
    }
    // A neighbour pushed by another keeps that one's direction, so the push travels outward
    // instead of turning back to the newcomer.
    return direction < 0 ? taken.left() - GAP - rect.right() : taken.right() + GAP - rect.left();
}

double shiftInto(const Rect& area, double left, double right) {
    return left < area.left() ? area.left() - left : std::min(0.0, area.right() - right);
}

}  // namespace

bool BaseLongChair::canAcceptItem(const Landing& at) const {
    if (!at.isPerson) return at.rect.intersects(hitRect_);
    return at.bottom <= 50 && at.bottom >= -87 && at.right >= -210 && at.left <= 208;
}

Rect BaseLongChair::contentBounds(const Matrix& matrix) const {
    Rect own = DropContainer::contentBounds({});
    // Taken off before the matrix is applied, so the 20 units scale with the bench; the top edge
    // stays and the bottom rises.
    own.height -= 20;
    return matrix.apply(own);
}

void BaseLongChair::handleDrop(InteractiveObj& item) {
    item.moveInto(layer_);
    const Landing at(item, layer_);
    // A character counts as 61 units left and 50 right of its origin, whatever its box: at x 180
    // with the area ending at 200, it moves by -30.
    const Point offset = at.isPerson ? Point{shiftInto(hitRect_, item.x() - 61, item.x() + 50), SEAT_LINE - item.y()}
                                     : Point{shiftInto(hitRect_, at.left, at.right), SURFACE_LINE - at.centre.y};
    item.moveBy(offset);
    pushAside(item, at.rect.moved(offset));
}

void BaseLongChair::pushAside(const InteractiveObj& newcomer, const Rect& place) {
    auto unmoved = layer_.children<InteractiveObj>();
    std::erase(unmoved, &newcomer);

    for (std::vector<Push> wave{{place}}; !wave.empty();) {
        std::vector<Push> nextWave;
        // Loops over a copy, because unmoved loses entries inside the loop.
        for (InteractiveObj* item : std::vector(unmoved)) {
            const Rect rect = item->getValidRect(layer_);
            const auto push = std::ranges::find_if(wave, [&](const Push& each) { return each.place.intersects(rect); });
            if (push == wave.end()) continue;

            const double shift = shiftClearOf(*push, rect);
            // Asked before the move, since fallsOff adds the shift to the present position.
            if (fallsOff(*item, shift)) {
                item->moveByAndRelease({shift, 0}, this);
            } else {
                item->moveBy({shift, 0});
            }
            // One that falls off is recorded too, so its new place still pushes those beyond it.
            nextWave.push_back({rect.moved({shift, 0}), shift > 0 ? 1 : -1});
            std::erase(unmoved, item);
        }
        wave = std::move(nextWave);
    }
}

bool BaseLongChair::fallsOff(const InteractiveObj& item, double shift) const {
    if (item.isPerson()) return item.x() + shift < -232 || item.x() + shift > 247;
    const Rect rect = item.getValidRect(layer_).moved({shift, 0});
    return rect.left() < hitRect_.left() || rect.right() > hitRect_.right();
}

}  // namespace play
