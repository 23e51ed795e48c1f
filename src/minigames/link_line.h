#pragma once

#include <vector>

#include "minigames/lian_lian_kan_card.h"
#include "runtime/clock.h"
#include "runtime/shape.h"

namespace minigames {

/// `from` moved straight toward `to` by `step`, and no further than `to`.
Point approach(Point from, Point to, double step);

/// The white line that runs from one matched card to the other. It holds both until it has arrived.
class LinkLine final : public Container {
public:
    /// `corners` are the points at which it turns. Where it runs outside `viewport`, it is drawn along the edge.
    LinkLine(LianLianKanCard& from, LianLianKanCard& to, std::vector<Point> corners, const Rect& viewport);

    void advance(Millis dt);
    bool isComplete() const { return target_ == points_.size(); }

    LianLianKanCard& card1;
    LianLianKanCard& card2;

private:
    Shape& drawing_ = add<Shape>();
    std::vector<Point> points_;
    Rect inSight_;
    size_t target_ = 1;  // the point that the tip is heading for
    Point tip_;
};

}  // namespace minigames
