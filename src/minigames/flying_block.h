#pragma once

#include "minigames/vocabulary.h"
#include "runtime/clip.h"

namespace minigames {

/// A column of the flying game. Its position is the corner of its head, the end that faces the gap.
class FlyingBlock final : public Clip {
public:
    static constexpr std::string_view RISING = "RisingColumn";
    static constexpr std::string_view HANGING = "HangingColumn";

    /// `isBottom`: it rises from the ground rather than hangs from above.
    FlyingBlock(const Symbol& art, bool isBottom);

    bool isBottom() const { return isBottom_; }
    /// Stands it anew, `length` from its head to its far end.
    void render(Point head, double length);
    void move(Point by) { setPosition(position() + by); }
    /// Whether a hero at this point bumps into it. It has no far end: nobody slips by above the screen.
    bool hitTest(Point hero) const;

    bool passed = false;  ///< it has scored

private:
    bool isBottom_;
    Clip& body_ = child("body");
    Clip& grass_ = child("grass");
};

}  // namespace minigames
