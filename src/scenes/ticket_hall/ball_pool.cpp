/*
 * Links a pool's lever to the ball it drives. Starting shows the rolling picture at once, but
 * stopping only clears a flag, which the hook on the last rolling frame reads before it brings
 * back the standing picture.
 */
#include "scenes/ticket_hall/ball_pool.h"

#include "core/sound_ctrller.h"
#include "core/view_and_sound.h"
#include "scenes/common/asset_ids.h"

namespace ticket_hall {
namespace {

constexpr int STANDING = 1;
constexpr int ROLLING = 2;
constexpr int LEVER_OFF = 1;
constexpr std::string_view BUBBLING = "dating_yongchi";

}  // namespace

SwimPoolBall::SwimPoolBall(const Symbol& art) : Seat(art, {.key = AssetIds::DATING_SWIM_POOL_BALL, .place = {0, 120}}) {
    childContainers.clear();  // nothing can be handed into a closed ball
    showPicture(STANDING);
}

bool SwimPoolBall::accepts(const Landing& at) const {
    const Point offset = at.point - curView().child("person").positionIn(*this);
    return std::abs(offset.x) < 110 && between(offset.y, -30, 130);
}

void SwimPoolBall::doStart() {
    isRunning_ = true;
    // A start while the ball is still rolling out only sets the flag again, so the loop goes on
    // without a jump.
    if (currentFrame() == ROLLING) return;
    showPicture(ROLLING);
    curView().setHook(curView().totalFrames(), {*this, [this] {
                                                    if (!isRunning_) showPicture(STANDING);
                                                }});
}

void SwimPoolBall::showPicture(int frame) {
    gotoAndStop(frame);
    // Each picture has its own place for the rider. The seat's layer moves there after the frame
    // change, because only then does curView() find the new picture.
    curView().child("person").addChild(layer());
}

SwimPool::SwimPool(const Symbol& art) : DropContainer(art, {.placeArea = Rect{-455, -369, 910, 732}}) {
    ViewAndSound::getInstance().addItem(*this, "audio/dating/qipao.mp3", BUBBLING);
}

void SwimPool::onLever() {
    if (lever_.isPlaying()) return;
    showFx("audio/dating/lagan.mp3");
    // The lever's frame is read before it plays on, while it still shows the old position.
    lever_.currentFrame() == LEVER_OFF ? ball_.doStart() : ball_.doStop();
    lever_.play();
}

void SwimPool::doGC() {
    DropContainer::doGC();
    ViewAndSound::getInstance().removeItem(BUBBLING);
}

}  // namespace ticket_hall
