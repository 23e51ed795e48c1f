/*
 * Switches the ride between a standing and a running picture, and keeps its riders in a container
 * of its own. A drop and a restored record both lead to start, which moves that container into the
 * running picture. The hook on the picture's last frame brings the ride back to standing if nobody
 * is left.
 */
#include "scenes/factory/rocket_ride.h"

#include "play/objects/utils.h"
#include "scenes/common/asset_ids.h"

namespace factory {
namespace {

constexpr int STANDING = 1;
constexpr int RUNNING = 2;

}  // namespace

QiLuoJia::QiLuoJia(const Symbol& art)
    : DropContainer(art,
                    {.key = AssetIds::BCGC_QI_LUO_JIA, .takes = {TYPE_PERSON}, .placeArea = Rect{-204, -10, 415, 80}}) {
    ani_.stop();
}

bool QiLuoJia::canAcceptItem(const Landing& at) const {
    const Point point = at.in(curAni().child("person")).point;
    return std::abs(point.x) < 130 && between(point.y, -150, -57);
}

void QiLuoJia::handleDrop(InteractiveObj& rider) {
    start();
    rider.moveInto(*riders_);
}

void QiLuoJia::start() {
    if (ani_.currentFrame() == RUNNING) return;
    ani_.gotoAndStop(RUNNING);
    // Must follow gotoAndStop, since curAni() gives the picture of the frame now shown.
    curAni().child("person").addChild(*riders_);
    curAni().setHook(curAni().totalFrames(), {*this, &QiLuoJia::onLoopEnd});
}

void QiLuoJia::onLoopEnd() {
    if (riders_->numChildren() == 0) ani_.gotoAndStop(STANDING);
}

void QiLuoJia::save() {
    DropContainer::save();
    Utils::saveChildren(getAssetId(), *riders_);
}

void QiLuoJia::recover() {
    DropContainer::recover();
    Utils::loadChildren(getAssetId(), *riders_);
    if (riders_->numChildren() > 0) start();
}

}  // namespace factory
