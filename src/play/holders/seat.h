#pragma once

#include "play/holders/riders.h"
#include "play/objects/holder.h"

namespace play {

struct SeatSetup {
    enum class Arrival { Glide, AtOnce };
    enum class Keeps {
        Rider,  ///< a character's number as text, "0" for nobody
        Rows,   ///< a list of rows, for a seat that also takes things
    };

    std::string key;           ///< in the save store; a seat without one keeps nothing
    Kinds takes{TYPE_PERSON};  ///< if empty, anything
    std::optional<Rect> placeArea;
    std::string layer;  ///< the part of the art that carries the occupant, which is emptied; if empty, a new one on top
    Point place;        ///< of a character, in the layer
    Arrival arrival = Arrival::Glide;
    Keeps keeps = Keeps::Rider;
    int defaultRider = 0;  ///< while nothing is stored
    ChildRows defaults;    ///< likewise, for a seat that keeps rows
};

/// A place for one: a stool, a swing, a ring. A newcomer turns out whoever is there.
class Seat : public DropContainer {
public:
    InteractiveObj* occupant() const { return occupantOf(*layer_); }

    void handleDrop(InteractiveObj& item) override;
    void save() override;
    void recover() override;

protected:
    Seat(const Symbol& art, SeatSetup setup);

    /// Whether it takes a thing that was let go there. For a zone that moves with the seat, see `at.in(layer())`.
    virtual bool accepts(const Landing& at) const = 0;
    /// Where the newcomer goes; `at` is in the layer's coordinates. Things stay where they were let go.
    virtual Point placeFor(const Landing& at) const { return at.isPerson ? setup_.place : at.point; }
    /// Makes room. The scene drops the old occupant again, elsewhere.
    virtual void turnOut(InteractiveObj& old) { old.releaseSelf(this); }
    /// Somebody has been dropped on it, or restored to it.
    virtual void onOccupied() {}

    /// The seat owns it, so a ride may move it from one picture to the next.
    Container& layer() const { return *layer_; }

private:
    bool canAcceptItem(const Landing& at) const final { return !makingRoom_ && accepts(at); }

    SeatSetup setup_;
    std::shared_ptr<Container> layer_;
    bool makingRoom_ = false;  // a neighbour that takes the old occupant must not pass its own one here
};

}  // namespace play
