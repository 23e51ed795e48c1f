/*
 * Two surfaces for hats and other things, but not for characters, each with its own key and its
 * own hats for the start. They differ in what happens after a drop: the shelf brings things to one
 * level, while the stand leaves settle() to Surface.
 */
#pragma once

#include "play/holders/surface.h"
#include "scenes/stage/vocabulary.h"

namespace stage {

/// The long hat shelf above the clothes racks.
class HatContainer final : public Surface {
public:
    // The positions are in the shelf's own coordinates, and its middle is near x 0.
    explicit HatContainer(const Symbol& art)
        : Surface(art, {.key = "juesebanyan_hats",
                        .refuses = {TYPE_PERSON},
                        .defaults = {{"ui.hats.Hat29", 45.4, -34.95},
                                     {"ui.hats.Hat26", -330.1, -8.4},
                                     {"ui.hats.Hat27", -219.15, -17.6},
                                     {"ui.hats.Hat30", 177, 1.05},
                                     {"ui.hats.Hat28", -95.35, -5.75},
                                     {"ui.hats.Hat22", 312.95, 10.65}}}) {}

private:
    // Both edges must be over the shelf, so a thing 797 or more wide never fits. There is no upper
    // limit for the height, because settle() brings things to the shelf's level.
    bool accepts(const Landing& at) const override { return at.left > -400 && at.right < 397 && at.bottom < 80; }
    double settle(const Landing& at) const override { return at.fallTo(0); }
};

/// The hat stand: a board full of pegs, on which things stay wherever they are let go.
class IconsContainer final : public Surface {
public:
    // The hats start in two rough columns, left and right of x 0.
    explicit IconsContainer(const Symbol& art)
        : Surface(art, {.key = "juesebanyan_iconcontainer",
                        .refuses = {TYPE_PERSON},
                        .defaults = {{"ui.hats.Hat17", -55.95, -132.6},
                                     {"ui.hats.Hat20", 68.15, -136.9},
                                     {"ui.hats.Hat18", 67.9, -50.3},
                                     {"ui.hats.Hat19", -40.4, -34.25},
                                     {"ui.hats.Hat16", 69.95, 5.8},
                                     {"ui.hats.Hat21", 80.15, 60.9},
                                     {"ui.hats.Hat23", -59.4, 68.05},
                                     {"ui.hats.Hat24", 73.85, 137.25},
                                     {"ui.hats.Hat25", -55.4, 157.45}}}) {}

private:
    // Unlike the shelf, this has an upper limit too, as nothing here brings a thing down to the
    // board. One whose bottom is at -170 is refused.
    bool accepts(const Landing& at) const override {
        return at.left > -126 && at.right < 160 && between(at.bottom, -160, 205);
    }
};

}  // namespace stage
