#pragma once

#include <string_view>

#include "runtime/geometry.h"

namespace runtime {

class DisplayObject;

/// Something that happened to a display object. Kinds of event with a payload derive from it.
class Event {
public:
    /// Where it started.
    DisplayObject& target() const { return *target_; }

    /// The object's other listeners still hear it, its ancestors do not.
    void stopPropagation() { stopped_ = true; }
    /// Nobody else hears it.
    void consume() { stopped_ = consumed_ = true; }

private:
    friend class DisplayObject;

    DisplayObject* target_ = nullptr;
    bool stopped_ = false;
    bool consumed_ = false;
};

/// Names a kind of event and fixes its record: `inline constexpr EventType<Event> GAME_BACK{"GameBack"};`
template <class Record>
struct EventType {
    std::string_view name;
};

/// Both reach every object of the subtree that comes or goes, after the change. Neither bubbles.
inline constexpr EventType<Event> ADDED_TO_STAGE{"addedToStage"};
inline constexpr EventType<Event> REMOVED_FROM_STAGE{"removedFromStage"};

/// The id of the mouse, and of the only finger while the stage follows just one.
inline constexpr int MOUSE_ID = -9999;

struct TouchEvent : Event {
    int id = MOUSE_ID;
    Point point;  ///< on the screen
};

/// All four bubble from the touched object to the stage.
inline constexpr EventType<TouchEvent> TOUCH_DOWN{"touchDown"};
inline constexpr EventType<TouchEvent> TOUCH_MOVE{"touchMove"};
inline constexpr EventType<TouchEvent> TOUCH_UP{"touchUp"};
/// Follows a release, on the innermost object that holds both what was pressed and what was released.
inline constexpr EventType<TouchEvent> TOUCH_TAP{"touchTap"};

}  // namespace runtime
