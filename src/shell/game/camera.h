#pragma once

#include <optional>

#include "core/ticker.h"
#include "runtime/display_object.h"
#include "shell/events.h"

namespace shell {

/// Says where the open scene lies behind the screen. A finger on the background slides it, with a rubber band at both
/// ends and a coast after the release. Its position is the scene's x in the game layer, so it falls towards the right.
class Camera final : public Owner {
public:
    /// `onMove` hears of every new position.
    Camera(DisplayObject& gameLayer, Callback<double> onMove);

    /// Comes to rest on a scene of this width, with the floor's `anchorX` at the screen's right edge.
    void frame(double sceneWidth, double anchorX);
    /// Moves without a finger, and so only as far as it may rest.
    void scrollBy(double dx);

    double position() const { return position_; }
    /// In the game layer's units.
    double screenWidth() const;

private:
    double withinRest(double position) const;
    bool isStretched() const { return position_ != withinRest(position_); }
    void moveTo(double position);

    void onPress(const TouchEvent& touch);
    void onMove(const TouchEvent& touch);
    void onRelease(const TouchEvent& touch);
    void onTick(const TickInfo& info);
    void stopTicking();

    DisplayObject& gameLayer_;
    Callback<double> onMove_;
    double sceneWidth_ = 0;
    double position_ = 0;

    std::optional<int> touchedId_;
    double lastX_ = 0;
    double lastStep_ = 0;  // fades while the finger rests
    double speed_ = 0;
    Scope gliding_;
};

}  // namespace shell
