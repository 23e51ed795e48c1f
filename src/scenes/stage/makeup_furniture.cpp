/*
 * The parts of the dressing tables that need more than a constructor in the header. A press on the
 * pile hands out a face mask, the drawer shows its contents only while it is open, one stool
 * starts with a character on it, and the plate starts with five flowers.
 */
#include "scenes/stage/makeup_furniture.h"

#include "core/log_app.h"
#include "play/objects/utils.h"
#include "runtime/library.h"
#include "scenes/common/hand_out.h"

namespace stage {
namespace {

constexpr auto FLOWER = "ui.juesebanyan.LittleFlower";

}  // namespace

MakeupDesk3::MakeupDesk3(const Symbol& art, const std::string& key, const ChildRows& defaults)
    : MakeupDesk(art, key, defaults) {
    Clip& pile = child("mianmos");
    // A press on any part of the pile thus reaches the one handler below.
    pile.setTakesChildrensTouches(true);
    pile.on(TOUCH_DOWN, {*this, &MakeupDesk3::onDown});
}

void MakeupDesk3::onDown(TouchEvent& press) {
    common::handOut(*this, "ui.juesebanyan.MianMo", press);
    LogApp::getInstance().logEvent("面膜");
}

MakeupChouDi::MakeupChouDi(const Symbol& art, const std::string& key, const ChildRows& defaults)
    : Surface(art, {.key = key, .refuses = {TYPE_PERSON}, .layer = "container", .defaults = defaults}) {
    setOpen(false);
}

void MakeupChouDi::setOpen(bool open) {
    door_.gotoAndStop(open ? 2 : 1);
    // The door's frame is the drawer's only state, and isOpen() reads it. The contents must follow
    // it at once, or a shut drawer would still show them.
    layer().setVisible(open);
}

void MakeupDengZi::recover() {
    const ChildRow wolf{"ui.base.Person", 0, 20, "Person15"};
    // Just one of the stools gets the wolf, or he would be listed on several at once. His place is
    // the one placeFor() gives to a character.
    const auto defaults = name() == "dengzi1" ? ChildRows{wolf} : ChildRows{};
    Utils::loadChildren(getAssetId(), layer(), defaults);
}

MakeupPlante::MakeupPlante(const Symbol& art)
    : MovableSurface(art, {.key = "juesebanyan_makeupplante",
                           .refuses = {TYPE_PERSON},
                           .defaults = {{FLOWER, -47.65, -1},
                                        {FLOWER, -3.15, -22.8},
                                        {FLOWER, -12.4, 7.1},
                                        {FLOWER, 43.45, -9.2},
                                        {FLOWER, 26.55, 6.6}}}) {}

}  // namespace stage
