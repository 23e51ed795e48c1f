#pragma once

#include "core/log_app.h"
#include "play/objects/interactive_obj.h"
#include "play/objects/tap_items.h"
#include "runtime/chance.h"
#include "scenes/garden/vocabulary.h"

namespace garden {

/// The hive. A tap starts one of three dances, at whose end the art brings the bees back to rest.
class Bees final : public Click2Play {
public:
    explicit Bees(const Symbol& art) : Click2Play(art, Rect{-200, -85, 430, 165}) {}

private:
    void handleClick() override {
        if (currentFrame() == 1) gotoAndStop(randomInt(2, 4));
    }
};

/// The bottle that drifts in the river.
class PiaoLiuPing final : public InteractiveObj {
public:
    explicit PiaoLiuPing(const Symbol& art) : InteractiveObj(art, {.areaRect = Rect{-67, -33, 130, 56}}) {}

private:
    void onDown(TouchEvent& press) override {
        InteractiveObj::onDown(press);
        LogApp::getInstance().logEvent("漂流瓶");
    }
};

}  // namespace garden
