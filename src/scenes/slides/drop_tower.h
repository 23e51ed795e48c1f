#pragma once

#include "core/mouse_click.h"
#include "play/holders/surface.h"
#include "scenes/slides/rider_places.h"

namespace slides {

/// The turtle with three seats on its back. A tap sends it up the tower and down again.
class WuGui final : public RiderPlaces {
public:
    explicit WuGui(const Symbol& art);

private:
    bool reaches(Point point) const override;
    void lift();

    Clip& container_ = child("container");
    MouseClick click_{*this, {*this, &WuGui::lift}};
};

/// The drop tower. Things and characters stand on the three steps that lead up to its turtle.
class TiaoLouJi final : public Surface {
public:
    explicit TiaoLouJi(const Symbol& art)
        : Surface(art, {.key = "huatipanpa_tiaolouji", .placeArea = Rect{-260, -394, 560, 780}}) {}

private:
    bool accepts(const Landing& at) const override;
    double settle(const Landing& at) const override;
};

}  // namespace slides
