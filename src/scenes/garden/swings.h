#pragma once

#include "play/holders/seat.h"
#include "scenes/garden/vocabulary.h"

// A swing that has lost its rider goes on until it next hangs straight: halfway through its clip, or at the end.

namespace garden {

/// One of the pair of swings. It creaks while it swings.
class QiuQian final : public Seat {
public:
    QiuQian(const Symbol& art, std::string key, int defaultRider = 0);

private:
    bool accepts(const Landing& at) const override;
    void onOccupied() override;
    void restIfEmpty();
};

/// A shell on a rope that hangs from the old tree. It keeps its rider under its own name.
class ShengSuo final : public Seat {
public:
    explicit ShengSuo(const Symbol& art, std::optional<Rect> placeArea = {});

    void handleDrop(InteractiveObj& rider) override;
    std::string ownKey() const override { return "huwai_" + name(); }

private:
    bool accepts(const Landing& at) const override;
    void turnOut(InteractiveObj& old) override;
    void onOccupied() override { rope_.play(); }
    void restIfEmpty();

    Clip& rope_ = child("rope");
};

}  // namespace garden
