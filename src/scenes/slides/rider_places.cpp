/*
 * Seats characters in numbered places and stores who sits in which. A drop goes to the first place
 * in placesInOrder() whose reaches() agrees, and canAcceptItem() makes the same search beforehand.
 * Saving and restoring go through places_ by index instead, so a derived class can change the
 * order of asking without changing the record.
 */
#include "scenes/slides/rider_places.h"

#include "play/holders/riders.h"
#include "play/objects/records.h"

namespace slides {

RiderPlaces::RiderPlaces(const Symbol& art, std::string key, Rect placeArea, std::vector<int> defaults, Point feet)
    : DropContainer(art, {.key = std::move(key), .takes = {TYPE_PERSON}, .placeArea = placeArea}),
      defaults_(std::move(defaults)),
      feet_(feet) {
    while (places_.size() < defaults_.size()) childContainers.emplace_back(*places_.emplace_back(make<Container>()));
}

void RiderPlaces::mountPlacesIn(const Container& art) {
    for (int number = 1; number <= std::ssize(places_); ++number) {
        art.child(concat("p", number)).addChild(place(number));
    }
}

std::vector<Container*> RiderPlaces::placesInOrder() const {
    std::vector<Container*> all;
    for (const auto& each : places_) all.push_back(each.get());
    return all;
}

Container* RiderPlaces::placeFor(const InteractiveObj& item) const {
    for (Container* each : placesInOrder()) {
        // The point is taken in each place's own layer, so one test in reaches() serves them all.
        if (reaches(item.getPointIn(*each))) return each;
    }
    return nullptr;
}

void RiderPlaces::handleDrop(InteractiveObj& item) {
    Container* chosen = placeFor(item);
    if (!chosen) return;
    // The former rider has to go first, since a place is for one character.
    releaseOccupant(*chosen, *this);
    item.moveInto(*chosen);
    item.setPosition(feet_);
}

void RiderPlaces::save() {
    std::vector<int> riders;
    for (const auto& each : places_) riders.push_back(riderOf(*each));
    writeRecord(getAssetId(), riders);
}

void RiderPlaces::recover() {
    auto riders = readRecord<std::vector<int>>(getAssetId()).value_or(defaults_);
    // A list of the wrong length is replaced as a whole. With two numbers for the turtle's three
    // seats, all three defaults are used, and the loop below cannot run past places_.
    if (riders.size() != places_.size()) {
        const ReadingRecord reading(getAssetId());
        warnDamaged("DataManager", "is damaged: it should list ", places_.size(), " riders");
        riders = defaults_;
    }
    for (size_t index = 0; index < riders.size(); ++index) restoreRider(*places_[index], riders[index], feet_);
}

}  // namespace slides
