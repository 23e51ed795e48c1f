#include "scenes/garden/fishing.h"

#include "books/collection_page.h"
#include "core/log_app.h"
#include "core/sound_ctrller.h"
#include "runtime/chance.h"

namespace garden {
namespace {

constexpr int AT_REST = 1;
constexpr int CASTING = 3;  // the cast steps the rod on from here by itself

constexpr int CATCHES = 20;  // a frame each
constexpr int BOOK_FRAME = CATCHES + 1;
constexpr int GARDEN_BOOK = 3;

/// What all rods know, from one visit to the next.
struct Angling : Service<Angling> {
    bool isBookShow = false;  ///< the book hangs on a line, or has been taken off one
    int fishCount = 0;
};

}  // namespace

DiaoYuGan::DiaoYuGan(const Symbol& art, Rect placeArea) : NormalSceneItem(art, placeArea) {
    stop();
}

void DiaoYuGan::cast() {
    if (currentFrame() != AT_REST) return;
    Angling& angling = Angling::getInstance();
    showFx("audio/huwai/fishing.mp3");
    LogApp::getInstance().logEvent("钓鱼次数", {{"count", ++angling.fishCount}});
    gotoAndStop(CASTING);

    isThisBook_ = !angling.isBookShow && !books::CollectionPage::getInstance().isBookGot(GARDEN_BOOK);
    if (isThisBook_) angling.isBookShow = true;
    Clip& objs = child("cast.objs");
    objs.gotoAndStop(isThisBook_ ? BOOK_FRAME : randomInt(1, CATCHES));
    objs.setTakesChildrensTouches(true);
    objs.on(TOUCH_DOWN, {*this, &DiaoYuGan::unhook});
}

void DiaoYuGan::unhook(TouchEvent& press) {
    child("cast.objs").firstChild<InteractiveObj>()->prepare4Drag(press);
    gotoAndStop(AT_REST);
    isThisBook_ = false;
}

void DiaoYuGan::doGC() {
    if (isThisBook_) Angling::getInstance().isBookShow = false;
}

}  // namespace garden
