/*
 * Hangs costumes on the nearest fitting hook of a slanting rack, stores them as a list of hook
 * frames, and tells whether a point on the floor is in front of the rack.
 */
#include "scenes/stage/clothes_rack.h"

#include "play/objects/records.h"

namespace stage {
namespace {

constexpr double HOOK_REACH = 50;

}  // namespace

YiJia::YiJia(const Symbol& art, const RackSetup& setup)
    : DropContainer(art, {.key = setup.key, .takes = {TYPE_CLOTHE}, .placeArea = setup.placeArea}),
      hooks_(*this, "c", setup.configs),
      zhouXian_(setup.zhouXian) {}

Hanger* YiJia::hookFor(Point point) const {
    return hooks_.find([point](Point hook) {
        // The point has to lie at or above the hook, by up to 50. For a hook at y 0, a point at
        // -30 fits and one at 10 does not.
        return std::abs(point.x - hook.x) < HOOK_REACH && between(point.y, hook.y - HOOK_REACH, hook.y);
    });
}

bool YiJia::isLowerThan(Point point) const {
    const Point own = point - position();
    // Beyond the ends of the floor line there is no x to compare with, so the height alone
    // decides.
    if (!zhouXian_.containY(own.y)) return own.y > zhouXian_.extent.bottom();
    return own.x < zhouXian_.getX(own.y);
}

void YiJia::save() {
    writeRecord(getAssetId(), hooks_.frames());
}

void YiJia::recover() {
    // Without a record the hooks keep the costumes they were given in the constructor.
    if (const auto frames = readRecord<std::vector<int>>(getAssetId())) hooks_.show(*frames);
}

}  // namespace stage
