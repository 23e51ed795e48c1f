#include "minigames/flying_landscape.h"

#include "runtime/library.h"

namespace minigames {
namespace {

constexpr double WIDTH = 4604;
constexpr double HEIGHT = 2025;
constexpr int COPIES = 2;
/// The painter shows things up to a frame behind, so a copy is reused only once it is well off the screen.
constexpr double SPARE = 300;

}  // namespace

FlyingLandscape::FlyingLandscape(const Rect& viewport) : viewport_(viewport) {
    for (int copy = 0; copy < COPIES; ++copy) addSymbol(*this, "FlyingLandscape");
}

double FlyingLandscape::lowestY() const {
    return HEIGHT - viewport_.height;
}

void FlyingLandscape::reset() {
    offset_ = {0, startY()};
    scroll({});
}

void FlyingLandscape::scroll(Point by) {
    offset_ += by;
    setPosition(viewport_.topLeft() - offset_);
    const double first = std::floor(std::max(0.0, offset_.x - SPARE) / WIDTH);
    for (int copy = 0; copy < COPIES; ++copy) childAt(copy).setX((first + copy) * WIDTH);
}

double FlyingLandscape::shareOf(double dy, double heroY) const {
    const double wanted = offset_.y + dy;
    if (wanted > lowestY() || wanted < 0) return (dy > 0 ? lowestY() : 0) - offset_.y;

    const double toMiddle = viewport_.centre().y - heroY;
    const bool staysShortOfMiddle = (dy > 0 && toMiddle > dy) || (dy < 0 && toMiddle < dy);
    return staysShortOfMiddle ? 0 : dy - toMiddle;
}

}  // namespace minigames
