#pragma once

#include "core/log_app.h"
#include "play/holders/surface.h"
#include "scenes/slides/vocabulary.h"

namespace slides {

/// The octopus's ring: a boat for any number of characters, which goes round once for each who gets in.
class DaSuoDao final : public Surface {
public:
    explicit DaSuoDao(const Symbol& art)
        : Surface(art, {.key = "htpa_dasuodao",
                        .takes = {TYPE_PERSON},
                        .placeArea = Rect{-390, -295, 780, 770},
                        .layer = "seat.seat.person"}) {
        ride_.stop();
    }

    void handleDrop(InteractiveObj& rider) override {
        LogApp::getInstance().logEvent("章鱼环形机器");
        Surface::handleDrop(rider);
        ride_.play();
    }

private:
    static constexpr double BOAT_FLOOR = 100;

    bool accepts(const Landing& at) const override {
        const Point point = at.in(layer()).point;
        return std::abs(point.x) < 110 && point.y < 160;
    }
    double settle(const Landing& at) const override { return std::max(0.0, BOAT_FLOOR - at.in(layer()).point.y); }

    Clip& ride_ = child("seat");  // its art stops on the last frame
};

}  // namespace slides
