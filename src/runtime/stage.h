#pragma once

#include <map>

#include "runtime/container.h"

namespace runtime {

inline constexpr EventType<Event> STAGE_RESIZE{"resize"};

/// The root of the display tree. Its coordinates are the screen's pixels, and it turns the host's input into events.
class Stage final : public Container, public OnePerLaunch<Stage> {
public:
    Rect screen() const { return screen_; }
    /// For the host; sends `STAGE_RESIZE`.
    void resize(double width, double height);

    /// While off, the stage follows one finger at a time and calls it `MOUSE_ID`.
    void setMultiTouch(bool on) { multiTouch_ = on; }
    /// Where the latest touch of any finger was.
    Point pointer() const { return pointer_; }
    /// The object that a press there goes to: the stage itself if nothing is drawn there.
    DisplayObject& hitTest(Point point);

    // For the host. A move or release of a finger that is not down is ignored.
    void press(int finger, Point point);
    void move(int finger, Point point);
    void release(int finger, Point point);
    /// Lifts every finger where it is, without a tap: the host will not hear of them again.
    void releaseAll();

private:
    struct Finger {
        int id;  ///< as events name it
        Point point;
        std::vector<Weak<DisplayObject>> pressed;  ///< the object and its ancestors
    };

    void tap(const Finger& finger, DisplayObject& released);

    Rect screen_{0, 0, 1920, 1080};
    Point pointer_;
    std::map<int, Finger> fingers_;
    bool multiTouch_ = false;
};

inline Stage& stage() {
    return Stage::getInstance();
}

}  // namespace runtime
