/*
 * Lays out a column from its head's position and a length, and tests a hero against it; a hanging
 * one has its head and body mirrored by a negative scale.
 */
#include "minigames/flying_block.h"

namespace minigames {
namespace {

constexpr double WIDTH = 104.5;
constexpr double HEAD_HEIGHT = 74;

}  // namespace

FlyingBlock::FlyingBlock(const Symbol& art, bool isBottom) : Clip(art), isBottom_(isBottom) {
    const double away = isBottom ? 1 : -1;
    child("head").setScaleY(away);
    body_.setPose({.position = {0, away * HEAD_HEIGHT}, .scaleY = away});
}

void FlyingBlock::render(Point head, double length) {
    passed = false;
    setPosition(head);

    // A length of 200.6 leaves 126 for the body; one no longer than the head leaves 0, which hides
    // it.
    const double bodyLength = std::max(0.0, std::trunc(length - HEAD_HEIGHT));
    body_.setVisible(bodyLength > 0);
    body_.setWindow(Rect{0, 0, WIDTH, bodyLength});
    grass_.setPosition(Point{WIDTH / 2, isBottom_ ? length : -length} - grass_.bounds().bottomCentre());
    grass_.snap();
}

bool FlyingBlock::hitTest(Point hero) const {
    if (hero.x < x() - 70 || hero.x > x() + 75) return false;
    return isBottom_ ? hero.y >= y() - 10 : hero.y <= y() + 50;
}

}  // namespace minigames
