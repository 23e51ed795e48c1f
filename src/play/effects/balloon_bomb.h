#pragma once

#include "play/vocabulary.h"
#include "runtime/clip.h"

namespace play {

/// A clip whose art shows one of the six balloon colours.
struct Coloured {
    int colorId = 1;
};

inline constexpr EventType<Event> BOMB_COMPLETE{"BombComplete"};

/// The burst of a balloon. It plays once, stops, and sends `BOMB_COMPLETE`.
class BalloonBomb final : public Clip, public Coloured {
public:
    explicit BalloonBomb(const Symbol& art) : Clip(art) {
        playOnce({*this, [this] { dispatch(BOMB_COMPLETE); }});
    }
};

}  // namespace play
