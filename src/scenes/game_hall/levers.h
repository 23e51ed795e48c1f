#pragma once

#include "core/log_app.h"
#include "play/objects/tap_items.h"
#include "scenes/common/lever.h"
#include "scenes/game_hall/cabinets.h"

namespace game_hall {

/// A lever. A tap swings it once.
using YaoGan = common::Lever;

/// The red or the yellow lever. Pulled from rest, it turns the robot's eyes its way.
class SteeringLever final : public YaoGan {
public:
    SteeringLever(const Symbol& art, MiniGameJumpStore::Direction dir, std::string analyticsEvent)
        : YaoGan(art), dir_(dir), analyticsEvent_(std::move(analyticsEvent)) {}

private:
    void handleClick() override {
        if (isPlaying()) return;
        YaoGan::handleClick();
        LogApp::getInstance().logEvent(analyticsEvent_);
        if (auto* robot = MiniGameJumpStore::getInstance()) robot->doAction(dir_);
    }

    MiniGameJumpStore::Direction dir_;
    std::string analyticsEvent_;
};

}  // namespace game_hall
