#pragma once

#include "core/mouse_click.h"
#include "play/holders/seat.h"
#include "scenes/pool/vocabulary.h"

namespace pool {

/// A spring rider. Its frames are one bounce: a tap gives one, and a rider keeps it going.
class TanHuangToy final : public Seat {
public:
    TanHuangToy(const Symbol& art, const std::string& key, const Rect& placeArea);

private:
    bool accepts(const Landing& at) const override;
    void onOccupied() override;

    MouseClick click_{*this, {*this, &Clip::play}};
};

}  // namespace pool
