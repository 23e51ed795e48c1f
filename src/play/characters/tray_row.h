#pragma once

#include <vector>

#include "core/ticker.h"
#include "play/vocabulary.h"
#include "runtime/display_object.h"

namespace play {

/// One slot of the tray's row.
struct HolderVo {
    static constexpr double leftOffset = 120;
    static constexpr double rightOffset = 120;
    static constexpr double WIDTH = leftOffset + rightOffset;

    DisplayObject* view;
    double targetX;  ///< where the character ends once its pending moves are done
};

/// The sideways layout of the tray: equal slots that slide under a finger and shuffle back into line.
/// x 0 is the screen's left edge. The views must outlive their slots.
class TrayRow final : public Owner {
public:
    void setScreenWidth(double width) { screenWidth_ = width; }

    const std::vector<HolderVo>& slots() const { return slots_; }
    bool isAligning() const { return !moves_.empty(); }

    /// Stands these views side by side in the middle of the screen, at once.
    void layOut(const std::vector<DisplayObject*>& views);
    /// Makes room for a view where it stands.
    void insert(DisplayObject& view);
    /// Closes the gap that a view leaves.
    void remove(const DisplayObject& view);

    /// Follows a finger; past either end, only reluctantly.
    void slide(double dx);
    /// A finger has let go. After the last one, the row glides back if it was left out of place.
    void letGo(bool byLastFinger);

private:
    struct Move {
        DisplayObject* person;
        double dx;  ///< still to go
    };

    double width() const { return HolderVo::WIDTH * static_cast<double>(slots_.size()); }
    double leftEdge() const { return slots_.front().view->x() - HolderVo::leftOffset; }
    double rightEdge() const { return slots_.back().view->x() + HolderVo::rightOffset; }
    double centredX(size_t index) const;

    void checkSides();
    void recentre();
    void shift(size_t from, size_t to, double dx);
    void moveTo(HolderVo& slot, double x);
    void addMove(DisplayObject& view, double dx);
    void align(const core::TickInfo& tick);

    std::vector<HolderVo> slots_;  // left to right
    std::vector<Move> moves_;
    double screenWidth_ = 0;
    bool autoAdjusted_ = false;  // the sides were checked since a finger last let go
};

}  // namespace play
