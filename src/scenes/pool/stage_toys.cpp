/*
 * Gives three of the pool's toys their response to touch. A balloon pops on the press itself and
 * announces its burst by an event, the bubble machine changes frame and sound together on the
 * actions it is sent, and the backdrop picks the music from the picture it shows.
 */
#include "scenes/pool/stage_toys.h"

#include "books/collection_page.h"
#include "core/log_app.h"
#include "core/sound_ctrller.h"
#include "play/scene_events.h"
#include "runtime/chance.h"

namespace pool {
namespace {

constexpr int HIDDEN_BOOK = 7;
constexpr int COLOUR_WITH_BOOK = 3;

// The frames of the bubble machine.
constexpr int IDLE = 1;
constexpr int BLOWING = 2;
constexpr auto BUBBLING = "audio/yongchi/paopaoji.mp3";

}  // namespace

void NBalloon::onDown(TouchEvent& press) {
    press.consume();
    createBornInfo();
    // Read before reborn(), so the book and the burst both start from where the balloon was.
    const Point point = localToGlobal();
    if (colorId_ == COLOUR_WITH_BOOK) {
        auto& collection = books::CollectionPage::getInstance();
        if (!collection.isBookGot(HIDDEN_BOOK)) collection.onBookGot(HIDDEN_BOOK, point);
    }
    showFx(chance() < 0.5 ? "audio/yongchi/bomb1.mp3" : "audio/yongchi/bomb2.mp3");
    bubble(BALLOON_BOMBED, BalloonBurst{colorId_, point});
    reborn();
}

void PaoPaoJi::doAction(ActionInfo action) {
    InteractiveObj::doAction(action);
    if (action == ActionInfo::Released || action == ActionInfo::DragStop) switchOff();
    if (action == ActionInfo::Selected) {
        gotoAndStop(BLOWING);
        showFx(BUBBLING, SoundCtrller::ENDLESS);
    }
}

void PaoPaoJi::doGC() {
    InteractiveObj::doGC();
    // The sound has no end of its own, so it has to be stopped here too.
    switchOff();
}

void PaoPaoJi::switchOff() {
    gotoAndStop(IDLE);
    stopFx(BUBBLING);
}

void WuTaiPostcard::handleClick() {
    Click2Loop::handleClick();
    LogApp::getInstance().logEvent("更换舞台");
    // Has to follow the base class's handling of the tap, so that the frame read is that of the
    // new picture.
    SoundCtrller::getInstance().showMusic(currentFrame() == 1 ? "BG_YONGCHI" : "BG_YONGCHI2");
}

}  // namespace pool
