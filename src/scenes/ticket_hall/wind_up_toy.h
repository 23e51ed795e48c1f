#pragma once

#include "core/view_and_sound.h"
#include "play/objects/interactive_obj.h"
#include "runtime/log.h"
#include "scenes/ticket_hall/vocabulary.h"

namespace ticket_hall {

/// A clockwork toy: one tap sets it marching on the spot, the next stops it. Toys of a kind share one sound.
class WindUpToy final : public InteractiveObj {
public:
    WindUpToy(const Symbol& art, std::string loopId) : InteractiveObj(art), loopId_(std::move(loopId)) { stop(); }

private:
    void handleAsClick() override {
        InteractiveObj::handleAsClick();
        if (isPlaying()) {
            gotoAndStop(1);
            ViewAndSound::getInstance().removeItemById(loopId_);
        } else {
            play();
            ViewAndSound::getInstance().addItem(*this, concat("audio/dating/", loopId_, ".mp3"), loopId_);
        }
    }

    std::string loopId_;
};

}  // namespace ticket_hall
