#pragma once

#include <span>

#include "runtime/draw_list.h"

namespace runtime {

/// The walk that flattens a display tree. Display objects describe themselves to it in their own coordinates.
class DrawListBuilder {
public:
    DrawListBuilder(const DisplayObject& root, const View& view);
    DrawList take() { return std::move(steps_); }

    void addChild(const DisplayObject& child);
    void addPicture(const std::shared_ptr<const Picture>& picture, const Rect& place);
    void addFill(const Rect& rect, Colour colour);
    void addStroke(std::span<const Point> points, double width, Colour colour, const Rect& bounds);

private:
    /// What an object inherits from its ancestors.
    struct State {
        Matrix matrix;
        Rect area;
        double alpha = 1;
        Blend blend = Blend::Normal;
    };

    Matrix shownMatrix(const DisplayObject& object) const;
    void addWindowed(const DisplayObject& object);
    void addLayered(const DisplayObject& object, const Matrix& parentMatrix);
    /// Whether something that fills `rect` can be seen; if so, it counts as painted.
    bool claim(const Rect& rect);

    DrawList steps_;
    State state_;
    Rect painted_;  // by the layer being built
    double between_;
};

}  // namespace runtime
