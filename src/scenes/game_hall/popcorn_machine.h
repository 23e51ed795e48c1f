#pragma once

#include "play/holders/seat.h"
#include "play/holders/surface.h"
#include "scenes/game_hall/vocabulary.h"

namespace game_hall {

inline constexpr auto POPCORN_TUB = "ui.youxiting.PopcornTong";

/// A stool at the popcorn counter, for one character or one thing.
class PopCornDeng final : public Seat {
public:
    PopCornDeng(const Symbol& art, std::string key, ChildRows defaults = {});

private:
    bool accepts(const Landing& at) const override;
    Point placeFor(const Landing& at) const override;
};

/// The popcorn machine and its counter. Every press drops another tub.
class PopCornMachine final : public Surface {
public:
    explicit PopCornMachine(const Symbol& art);

private:
    bool accepts(const Landing& at) const override { return at.left > -175 && at.right < 4 && at.bottom < 85; }
    double settle(const Landing& at) const override { return at.fallTo(29); }
    void pop(TouchEvent& press);
};

}  // namespace game_hall
