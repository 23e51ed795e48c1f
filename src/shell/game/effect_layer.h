#pragma once

#include "play/scene_events.h"
#include "runtime/container.h"
#include "shell/events.h"

namespace shell {

/// Draws the smoke and the balloon bursts that are asked for anywhere in `screen`. Each is removed when it is over.
class EffectLayer final : public Container {
public:
    explicit EffectLayer(DisplayObject& screen);

private:
    void showSmoke(const ExEvent<Point>& smoke);
    void showBurst(const ExEvent<play::BalloonBurst>& burst);
};

}  // namespace shell
