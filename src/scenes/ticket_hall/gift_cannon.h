#pragma once

#include "core/ex_event.h"
#include "core/mouse_click.h"
#include "play/objects/interactive_obj.h"
#include "scenes/ticket_hall/vocabulary.h"

namespace ticket_hall {

struct Shot {
    int dir;   ///< 1 to the right, -1 to the left
    Point pt;  ///< the muzzle, on the screen
};
/// Bubbles from a cannon to the hall.
inline constexpr EventType<ExEvent<Shot>> BOMB_FOOD{"BombFood"};

/// The rainbow cannon. A tap makes it fire four times, towards the other one.
class GiftCannon final : public NormalSceneItem {
public:
    explicit GiftCannon(const Symbol& art);

private:
    void onClick();
    void doBomb();

    Clip& ani_ = child("ani");
    MouseClick click_{ani_, {*this, &GiftCannon::onClick}};
};

/// The air above the hall, through which rewards fly until the floor takes them.
class BombLayer final : public Container {
public:
    BombLayer() { setIgnoresTouches(true); }

    void handleFoodBomb(ExEvent<Shot>& shot);

private:
    struct Flight {
        Weak<InteractiveObj> view;
        double landingY;
        Point speed;  ///< in units per frame
    };

    void doTick();

    std::vector<Flight> bombedItems_;
};

}  // namespace ticket_hall
