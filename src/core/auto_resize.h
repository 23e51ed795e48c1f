#pragma once

#include "core/vocabulary.h"
#include "runtime/display_object.h"

namespace core {

/// Keeps a view of an overlay at its design place and size on any screen, from when it comes onto the stage until it
/// first leaves it.
class AutoResize final : public Owner {
public:
    enum Policy {
        TYPE_AUTO = 1,      ///< in proportion to the screen
        TYPE_RELATIVE = 2,  ///< at its design distance from a reference line, such as an edge
    };

    explicit AutoResize(DisplayObject& view);

    /// Both take effect at the next placement. `reference` is a design coordinate: 0, or 1920 or 1080 for the far edge.
    void setXPolicy(Policy policy, double reference = 0) { x_ = {policy, reference}; }
    void setYPolicy(Policy policy, double reference = 0) { y_ = {policy, reference}; }

    void update();
    void destroy();

private:
    struct Anchor {
        Policy policy = TYPE_AUTO;
        double reference = 0;

        double onScreen(double design, double stretch, double scale) const;
    };

    void start();

    Weak<DisplayObject> view_;
    Pose design_;
    Anchor x_;
    Anchor y_;
};

}  // namespace core
