/*
 * A tap flips the projector's clip between two still frames, and that frame is the only record of
 * its state. The whirring sound is added or removed in the same step, so the two stay together.
 */
#pragma once

#include "core/sound_ctrller.h"
#include "core/view_and_sound.h"
#include "play/objects/tap_items.h"
#include "scenes/stage/vocabulary.h"

namespace stage {

/// The film projector. It whirs while it is on and in view.
class FangYingJi final : public Click2Play {
public:
    explicit FangYingJi(const Symbol& art) : Click2Play(art, Rect{-390, -218, 576, 400}) { ani_.gotoAndStop(OFF); }

private:
    static constexpr int OFF = 1;
    static constexpr int ON = 2;
    static constexpr auto WHIR = "audio/juesebanyan/video.mp3";

    void handleClick() override {
        // Read before the frame changes, because the choice of sound below depends on the old
        // state.
        const bool wasOn = ani_.currentFrame() == ON;
        ani_.gotoAndStop(wasOn ? OFF : ON);
        if (wasOn) {
            ViewAndSound::getInstance().removeItem(WHIR);
        } else {
            ViewAndSound::getInstance().addItem(*this, WHIR);
        }
    }

    Clip& ani_ = child("ani");
};

}  // namespace stage
