/*
 * Dresses a dummy with one garment and one hat, each shown by a hanger whose frame says what is
 * worn. Those two frames are all that this class itself stores.
 */
#include "scenes/ticket_hall/clothes_stand.h"

#include "play/holders/riders.h"

namespace ticket_hall {
namespace {

constexpr double BROW = -115;  // the line that a hat must cross
constexpr Point OLD_HAT_PLACE{0, -90};
constexpr char SEPARATOR = '-';  // stored as "40-35"

}  // namespace

YiJia::YiJia(const Symbol& art, const std::string& key)
    : DropContainer(art, {.key = key, .takes = {TYPE_CLOTHE, TYPE_HAT}, .placeArea = Rect{-88, -190, 177, 380}}) {}

bool YiJia::canAcceptItem(const Landing& at) const {
    // The hat has to straddle the brow: one from -150 to -100 is taken, one from -100 to -60 is
    // not.
    if (at.item.type == TYPE_HAT) return std::abs(at.point.x) < 70 && between(BROW, at.top, at.bottom);
    const Point offset = at.point - cloth_.position();
    return std::abs(offset.x) < 70 && std::abs(offset.y) < 150;
}

void YiJia::handleDrop(InteractiveObj& item) {
    if (item.type != TYPE_HAT) return cloth_.hang(item);
    // The old hat comes off before the new one is hung, so it can be let go beside the stand.
    if (InteractiveObj* old = hat_.takeDown()) {
        old->setPosition(OLD_HAT_PLACE);
        old->releaseSelf(this);
    }
    hat_.hang(item);
}

void YiJia::save() {
    DropContainer::save();
    // Garment first, hat second; recover() reads them in the same order.
    saveNumbers(getAssetId(), {cloth_.frame(), hat_.frame()}, SEPARATOR);
}

void YiJia::recover() {
    DropContainer::recover();
    if (const auto frames = readNumbers(getAssetId(), 2, SEPARATOR)) {
        cloth_.show(frames->front());
        hat_.show(frames->back());
    }
}

}  // namespace ticket_hall
