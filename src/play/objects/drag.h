#pragma once

#include "play/vocabulary.h"
#include "runtime/clock.h"
#include "runtime/event.h"
#include "runtime/owner.h"

namespace play {

class IDropHandler;
class InteractiveObj;

/// What is happening to a thing.
enum class ActionInfo {
    Selected,   ///< a finger has come down on it
    Released,   ///< that touch was only a tap
    DragStart,  ///< sent only to the first of several drags at once
    DragMove,
    DragStop,    ///< before every drop, also one by a container
    Handled,     ///< after the drop by a finger
    InHand,      ///< a character has taken it by its middle
    InLeftHand,  ///< a character has taken it by its grip
    InRightHand,
    InPanel,     ///< a character has gone into the tray
    NotInPanel,  ///< a character has been placed from a row
    AddMud,
    RemoveMud,
    LangHua,  ///< a splash
};

/// One touch or drag in progress.
struct TouchedPointItem {
    Weak<InteractiveObj> view;
    int touchedId = 0;
    Point curPoint;      ///< the finger on the screen; the main game screen turns it into the grip
    Point touchedPoint;  ///< where the touch began, in the coordinates of the sender's choice
};

struct DragEvent : Event {
    TouchedPointItem touchedPointItem;
    const IDropHandler* lastHandler = nullptr;  ///< only ever compared: it may have ended
    Millis letGoAt = now();                     ///< of a drop: when the thing was let go, maybe before it arrived
};

/// Bubbles to the main game screen, which takes the thing under the finger.
inline constexpr EventType<DragEvent> DRAG_START{"drag_start"};
/// Bubbles to the main game screen, which drops the thing again where it is, but not into `lastHandler`.
inline constexpr EventType<DragEvent> DRAG_DROP{"drag_drop"};

}  // namespace play
