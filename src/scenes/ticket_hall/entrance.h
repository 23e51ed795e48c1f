#pragma once

#include "core/listener.h"
#include "play/objects/holder.h"
#include "scenes/ticket_hall/vocabulary.h"

namespace ticket_hall {

/// A gate. It swings open once whenever the machine has eaten a ticket.
class ZhaMen final : public NormalSceneItem {
public:
    explicit ZhaMen(const Symbol& art);

    void doAni() { ani_.play(); }

private:
    Clip& ani_ = child("ani");
};

/// The rabbit that eats tickets. Its light turns green at the first one.
class TicketMachine final : public DropContainer {
public:
    explicit TicketMachine(const Symbol& art);

    void registerDoor(ZhaMen& door) { doors_.addListener({door, &ZhaMen::doAni}); }
    void handleDrop(InteractiveObj& ticket) override;

private:
    bool canAcceptItem(const Landing& at) const override;
    void openDoors();

    Clip& ani_ = child("ani");
    Listener<> doors_{"doors"};
};

}  // namespace ticket_hall
