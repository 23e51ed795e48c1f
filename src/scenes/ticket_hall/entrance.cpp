/*
 * Lets a ticket open the hall's doors. The machine makes itself known through latest(), each door
 * registers with it on reaching the stage, and an accepted ticket plays a clip whose end opens the
 * doors and turns on the green light.
 */
#include "scenes/ticket_hall/entrance.h"

#include "core/log_app.h"
#include "core/sound_ctrller.h"
#include "scenes/common/latest.h"

namespace ticket_hall {
namespace {

constexpr Point MOUTH{-40, 130};
constexpr double REACH = 80;  // of the mouth, along each axis
constexpr int GREEN_LIGHT = 2;

}  // namespace

ZhaMen::ZhaMen(const Symbol& art) : NormalSceneItem(art, Rect{-119, -101, 250, 133}) {
    // By then the floor has made all its things, in whatever order they were stored.
    once(ADDED_TO_STAGE, {*this, [this] {
                              // With no machine on the floor, the door registers nowhere.
                              if (const auto machine = latest<TicketMachine>()) machine->registerDoor(*this);
                          }});
}

TicketMachine::TicketMachine(const Symbol& art) : DropContainer(art, {.takes = {TYPE_TICKET}}) {
    latest<TicketMachine>() = this;
    stop();
    ani_.stop();
    ani_.setVisible(false);
}

bool TicketMachine::canAcceptItem(const Landing& at) const {
    // The ticket's centre must lie between -120 and 40 across and between 50 and 210 down, limits
    // excluded.
    return std::abs(at.centre.x - MOUTH.x) < REACH && std::abs(at.centre.y - MOUTH.y) < REACH;
}

void TicketMachine::handleDrop(InteractiveObj& ticket) {
    ticket.reborn();
    ani_.setVisible(true);
    ani_.playOnce({*this, &TicketMachine::openDoors});
    LogApp::getInstance().logEvent("门票放入兔子机器");
    showFx("audio/dating/ticketmachine.mp3");
}

void TicketMachine::openDoors() {
    doors_.broadcast();
    gotoAndStop(GREEN_LIGHT);
}

}  // namespace ticket_hall
