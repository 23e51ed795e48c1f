#pragma once

#include "runtime/display_object.h"

namespace runtime {

/// Rectangles and lines that code draws. They take touches even when their colour is transparent.
class Shape final : public DisplayObject {
public:
    Shape() = default;
    Shape(const Rect& rect, Colour colour) { fill(rect, colour); }

    void fill(const Rect& rect, Colour colour);
    /// A line through the points, with round caps and joins.
    void stroke(std::vector<Point> points, double width, Colour colour);
    void clear() { marks_.clear(); }

private:
    /// A stroke, or without points a fill of its bounds.
    struct Mark {
        Rect bounds;
        Colour colour;
        std::vector<Point> points;
        double width = 0;

        bool covers(Point point) const;
    };

    Rect contentBounds(const Matrix& matrix) const override;
    Pick pickContent(Point point) override;
    void drawContent(DrawListBuilder& builder) const override;

    std::vector<Mark> marks_;
};

}  // namespace runtime
