/*
 * Pairs a press in the reader with the release of the same finger and decides whether the two make
 * a page turn. Arming drops an earlier wait, and an accepted gesture disarms first, so one arming
 * gives at most one turn.
 */
#include "books/page_turn.h"

#include "runtime/stage.h"

namespace books {
namespace {

constexpr Rect TOOLS = Rect::spanning({1065, 382}, {1690, 740});
constexpr double SHORTEST_SWIPE = 100;
constexpr double STEEPEST_SWIPE = 0.8;

}  // namespace

void PageTurn::arm(Callback<> onTurn) {
    disarm();
    finger_.reset();
    const auto onDown = [this](const TouchEvent& press) {
        const Point point = reader_.globalToLocal(press.point);
        // Presses on the tools belong to their buttons.
        if (TOOLS.contains(point)) return;
        finger_ = press.id;
        start_ = point;
    };
    const auto onUp = [this, onTurn](const TouchEvent& release) {
        if (finger_ != release.id) return;
        finger_.reset();
        if (!turnsPage(release.point)) return;
        disarm();
        onTurn();
    };
    reader_.on(TOUCH_DOWN, {armed_, onDown});
    // Heard on the stage, since a swipe may end outside the reader.
    stage().on(TOUCH_UP, {armed_, onUp});
}

bool PageTurn::turnsPage(Point screenEnd) const {
    const Point way = reader_.globalToLocal(screenEnd) - start_;
    // A short move is a tap, and must end on the book.
    if (way.length() < SHORTEST_SWIPE) return book_.screenBounds().contains(screenEnd);
    // With 200 across, 150 down still turns the page (150 < 160), but 170 does not.
    return std::abs(way.y) < STEEPEST_SWIPE * std::abs(way.x);
}

}  // namespace books
