/*
 * Sets up the hall's ticket booth and its balloons, mostly by passing data to shared base classes.
 * What is left here is where each accepts a drop, how far a thing falls on the counter, and how a
 * balloon leaves its slot.
 */
#pragma once

#include "play/characters/animals.h"
#include "play/holders/slot_holder.h"
#include "scenes/common/asset_ids.h"
#include "scenes/common/staffed_counter.h"
#include "scenes/ticket_hall/vocabulary.h"

namespace ticket_hall {

/// The ticket booth, where the rabbit serves at first.
class TicketStation final : public StaffedCounter {
public:
    explicit TicketStation(const Symbol& art)
        : StaffedCounter(
              art,
              {.key = AssetIds::DATING_TICKET_STATION,
               .placeArea = Rect{-303, -351, 606, 720},
               .defaults = {{"ui.dating.Ticket", 94.35, 166.8},
                            {"ui.dating.Ticket", 129.95, 173.3},
                            {"ui.dating.Ticket", 139.8, 180.95},
                            {"ui.dating.Ticket", 111.5, 189.9}}},
              {.line = 203, .listField = "person", .numberField = "id", .defaults = {{A_RABBIT, {88, 203}}}}) {}

private:
    bool accepts(const Landing& at) const override {
        // A person is judged by the landing point, and a thing by its edges, so that no part of it
        // hangs over the sides.
        if (at.isPerson) return between(at.point.x, -143, 165) && at.point.y < 235;
        return at.left > -176 && at.right < 210 && at.bottom < 235;
    }
    double settle(const Landing& at) const override {
        // A thing counts as beside the mat only when it lies wholly left of -111 or wholly right
        // of 30. One from -150 to -120 falls to 183; one from -120 to -60 overlaps the mat and
        // falls to 215.
        const bool besideTheMat = at.right < -111 || at.left > 30;
        return at.fallTo(besideTheMat ? 183 : 215);
    }
};

/// The five balloons that are tied to the booth.
class RBubbles final : public SlotHolder {
public:
    explicit RBubbles(const Symbol& art) : SlotHolder(art, {TYPE_BUBBLE, "b", 1, 5, "ui.dating::RBubble"}) {
        setAssetId("dating_bubbles");
    }

private:
    bool canAcceptItem(const Landing& at) const override {
        return between(at.point.x, -220, 20) && between(at.point.y, -42, 124);
    }
    void pullOut(InteractiveObj& item, const DisplayObject& slot, TouchEvent& press) override {
        // The balloon takes its slot's place before the drag is prepared, so the drag starts from
        // where it was seen.
        item.setPosition(slot.position());
        item.prepare4Drag(press);
    }
};

}  // namespace ticket_hall
