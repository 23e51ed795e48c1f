#pragma once

#include "play/holders/surface.h"
#include "scenes/game_hall/vocabulary.h"

namespace game_hall {

/// Lets a fresh `snack` fall from `height` onto `place` in a counter's `layer`.
inline void serve(InteractiveObj& snack, Container& layer, Point place, double height) {
    layer.addChild(snack);
    snack.setPosition(place - Point{0, height});
    setDown(snack, layer, {0, height});
}

}  // namespace game_hall
