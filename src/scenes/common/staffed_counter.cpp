/*
 * Gives a surface a second container, so that characters and things are placed, saved and restored
 * separately. A dropped character goes into clerks_, and anything else is left to Surface. The two
 * lists are saved together in one record under the counter's asset id, and recover rebuilds both
 * from it.
 */
#include "scenes/common/staffed_counter.h"

#include "play/holders/riders.h"
#include "play/objects/records.h"
#include "play/objects/utils.h"

namespace common {

StaffedCounter::StaffedCounter(const Symbol& art, const SurfaceSetup& surface, StaffSetup staff)
    : Surface(art, surface), staff_(std::move(staff)), defaultItems_(surface.defaults) {
    setChildIndex(clerks_, staff_.depth);
}

void StaffedCounter::handleDrop(InteractiveObj& item) {
    if (!item.isPerson()) return Surface::handleDrop(item);
    item.moveInto(clerks_);
    // Only the height is corrected; the character stays at the x where it was let go.
    item.moveTo({item.x(), staff_.line});
}

void StaffedCounter::save() {
    DropContainer::save();
    Json clerks = Json::array();
    for (const InteractiveObj* clerk : clerks_.children<InteractiveObj>()) {
        clerks.push_back({{staff_.numberField, clerk->skin()}, {"x", clerk->x()}, {"y", clerk->y()}});
    }
    writeRecord(getAssetId(), Json{{staff_.listField, clerks}, {"items", Utils::getChildren(layer())}});
}

void StaffedCounter::recover() {
    DropContainer::recover();
    // The defaults stand in only when there is no record to read. A record with empty lists still
    // counts, so a counter that was cleared stays cleared.
    const Contents contents = readContents().value_or(Contents{staff_.defaults, defaultItems_});
    for (const Clerk& clerk : contents.clerks) restoreRider(clerks_, clerk.number, clerk.place);
    Utils::autoLoad(layer(), contents.items);
}

std::optional<StaffedCounter::Contents> StaffedCounter::readContents() const {
    return readStored(getAssetId(), [this](const Json& stored) {
        Contents contents{.items = stored.at("items").get<ChildRows>()};
        for (const Json& clerk : stored.at(staff_.listField)) {
            contents.clerks.push_back({clerk.at(staff_.numberField), {clerk.at("x"), clerk.at("y")}});
        }
        return contents;
    });
}

}  // namespace common
