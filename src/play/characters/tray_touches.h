#pragma once

#include "play/characters/tray_row.h"
#include "play/objects/drag.h"
#include "runtime/clock.h"

namespace play {

/// The fingers on the tray. One may slide the row; each other may pull a character out.
class TrayTouches final : public Owner {
public:
    /// `pullOut` gets a finger that has pulled its character free, with its point on the screen.
    TrayTouches(DisplayObject& tray, TrayRow& row, Callback<const TouchedPointItem&> pullOut);

    /// When a finger last did something here.
    Millis lastActive() const { return lastActive_; }
    void noteActivity() { lastActive_ = now(); }
    /// Lets go of every character, and hears no more of the fingers that are down.
    void cancel();

private:
    void onDown(TouchEvent& press);
    void onMove(const TouchEvent& move);
    void onUp(const TouchEvent& release);
    InteractiveObj* personAt(Point screenPoint) const;
    /// Takes a finger off the list.
    TouchedPointItem forget(std::vector<TouchedPointItem>::iterator touch);

    DisplayObject& tray_;
    TrayRow& row_;
    Callback<const TouchedPointItem&> pullOut_;
    std::vector<TouchedPointItem> touches_;  // their points are in the tray's coordinates
    std::optional<int> slidingFinger_;
    Millis lastActive_ = 0;
    Scope following_;
};

}  // namespace play
