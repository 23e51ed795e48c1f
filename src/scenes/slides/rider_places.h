#pragma once

#include "play/objects/holder.h"
#include "scenes/slides/vocabulary.h"

namespace slides {

/// Where a rider's feet are in the layer that carries it, on the chutes, the carousel and the turtle.
inline constexpr Point SEATED{0, 120};

/// Furniture with several places for one character each, stored as a list of animal numbers with 0 for a free one.
/// A place is a layer, and its rider is whoever is in it, so one who has been taken away is never fetched back.
class RiderPlaces : public DropContainer {
public:
    void handleDrop(InteractiveObj& item) override;
    void save() override;
    void recover() override;

protected:
    /// There are as many places as `defaults`. The derived class puts each into its art.
    RiderPlaces(const Symbol& art, std::string key, Rect placeArea, std::vector<int> defaults, Point feet);

    /// Whether a character that was let go at `point` of a place's layer means that place.
    virtual bool reaches(Point point) const = 0;
    /// The places in the order in which they are asked.
    virtual std::vector<Container*> placesInOrder() const;

    /// Places count from 1.
    Container& place(int number) const { return *places_.at(number - 1); }
    /// Puts the places into the parts "p1", "p2" and so on of `art`.
    void mountPlacesIn(const Container& art);

private:
    bool canAcceptItem(const Landing& at) const final { return placeFor(at.item) != nullptr; }
    Container* placeFor(const InteractiveObj& item) const;

    std::vector<std::shared_ptr<Container>> places_;
    std::vector<int> defaults_;
    Point feet_;
};

}  // namespace slides
