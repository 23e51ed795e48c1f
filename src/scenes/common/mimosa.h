#pragma once

#include "core/sound_ctrller.h"
#include "play/objects/tap_items.h"
#include "scenes/common/vocabulary.h"

namespace common {

/// The touch-shy plant, a mimosa. A tap moves its leaves, and after a while they move back; each move has its sound.
class HanXiuCao final : public Click2Play {
public:
    HanXiuCao(const Symbol& art, const std::string& soundThere, const std::string& soundBack,
              std::optional<Rect> placeArea = {})
        : Click2Play(art, placeArea) {
        setHook(RESTING, {*this, &Clip::stop});
        setHook(MOVING, {*this, [soundThere] { showFx(soundThere); }});
        setHook(MOVING_BACK, {*this, [soundBack] { showFx(soundBack); }});
    }

private:
    static constexpr int RESTING = 1;
    static constexpr int MOVING = 2;
    static constexpr int MOVING_BACK = 36;

    void handleClick() override { play(); }
};

}  // namespace common
