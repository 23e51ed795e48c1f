#pragma once

#include "core/vocabulary.h"
#include "runtime/clock.h"
#include "runtime/display_object.h"

namespace core {

/// The tap detector of one view: a press on it, and a quick release of the same finger close by.
/// As a member: `MouseClick click_{*this, {*this, &Lamp::toggle}};`
class MouseClick final : public Owner {
public:
    static constexpr Millis TOO_SLOW = 200;
    static constexpr double TOO_FAR = 30;  ///< in design units

    /// The handler gets the view and the release point on the screen.
    MouseClick(DisplayObject& view, Callback<DisplayObject&, Point> handler);

    /// Stops listening for good, even for a finger that is down.
    void destroy();

private:
    struct Press {
        int id = MOUSE_ID;
        Millis stamp = 0;
        Point pt;
    };

    void onPress(const TouchEvent& touch);
    void onRelease(const TouchEvent& touch);

    Weak<DisplayObject> view_;
    Callback<DisplayObject&, Point> clickHandler_;
    Press touchInfo_;
};

}  // namespace core
