/*
 * Flattens a display tree into a list of painting steps in target pixels, back to front. The
 * constructor does the whole walk: the builder hands itself to an object's `drawContent`, which
 * can call back with pictures, fills, strokes and children. `state_` carries inherited values down
 * and is restored after each child, while `painted_` gathers the box of what the current layer
 * holds. `take` moves the list out, so it comes last.
 */
#include "runtime/draw_list_builder.h"

#include "runtime/container.h"

namespace runtime {
namespace {

/// Whether the steps, a layer and its content, paint the same without the layer: it neither fades nor tints, and
/// nothing in it takes anything away. A shade keeps its layer, which says what it is.
bool needsNoLayer(std::span<const draw::Step> steps) {
    const auto& layer = std::get<draw::Layer>(steps.front());
    // The span starts with the layer itself, so its own blend is tested too and an erasing layer
    // stays.
    return !layer.shade && layer.alpha == 1 && layer.colour == ColourTransform{} &&
           std::ranges::none_of(steps, draw::takesAway);
}

}  // namespace

DrawList makeDrawList(const DisplayObject& root, const View& view) {
    return DrawListBuilder(root, view).take();
}

DrawListBuilder::DrawListBuilder(const DisplayObject& root, const View& view)
    : state_{view.matrix, view.area}, between_(view.between) {
    addWindowed(root);
}

Matrix DrawListBuilder::shownMatrix(const DisplayObject& object) const {
    if (between_ >= 1 || !object.smoothing_.glides()) return object.matrix_;
    return object.smoothing_.onTheWayTo(object.pose_, between_).matrix();
}

void DrawListBuilder::addChild(const DisplayObject& child) {
    if (!child.visible_ || child.isMask_ || child.alpha_ <= 0) return;
    const State outer = state_;
    state_.matrix = outer.matrix * shownMatrix(child);
    // Without a layer, alphas multiply down to each step: 0.5 inside 0.5 paints at 0.25. Values
    // above 1 count as 1.
    state_.alpha *= std::min(child.alpha_, 1.0);
    if (child.eraser_) state_.blend = Blend::Erase;

    if (child.group_ || child.mask_ || child.colourTransform_ != ColourTransform{}) {
        addLayered(child, outer.matrix);
    } else {
        addWindowed(child);
    }
    state_ = outer;
}

void DrawListBuilder::addWindowed(const DisplayObject& object) {
    if (!object.window_) return object.drawContent(*this);

    state_.area = state_.area.intersection(state_.matrix.apply(*object.window_));
    // Leaving before the `Window` is pushed means that no `End` is owed.
    if (state_.area.empty()) return;
    steps_.push_back(draw::Window{state_.area});
    object.drawContent(*this);
    steps_.push_back(draw::End{});
}

void DrawListBuilder::addLayered(const DisplayObject& object, const Matrix& parentMatrix) {
    const Matrix matrix = state_.matrix;
    const Rect outerPainted = std::exchange(painted_, {});
    const size_t layer = steps_.size();
    // The layer takes over alpha and blend, and the content starts again from 1 and `Normal`;
    // otherwise both would apply twice. The area is filled in later, once `painted_` is known.
    steps_.push_back(draw::Layer{.alpha = std::exchange(state_.alpha, 1),
                                 .blend = std::exchange(state_.blend, Blend::Normal),
                                 .colour = object.colourTransform_,
                                 .shade = object.shade_});
    addWindowed(object);

    // The mask is a nested layer at the end of the object's own. It goes through `addWindowed`,
    // since `addChild` skips masks, so its own alpha and visibility play no part.
    if (const DisplayObject* mask = object.mask_.get()) {
        const size_t maskLayer = steps_.size();
        steps_.push_back(draw::Layer{.blend = Blend::Mask});
        state_.area = std::exchange(painted_, {});  // so that only what both paint remains
        state_.matrix =
            mask->parent_ == object.parent_ ? parentMatrix * shownMatrix(*mask) : matrix * mask->matrixTo(object);
        addWindowed(*mask);
        steps_.push_back(draw::End{});
        std::get<draw::Layer>(steps_[maskLayer]).area = painted_;
    }

    std::get<draw::Layer>(steps_[layer]).area = painted_;
    // A mask that paints nothing also leaves `painted_` empty, so the content goes with it.
    if (painted_.empty()) {
        steps_.resize(layer);
    } else if (needsNoLayer(std::span(steps_).subspan(layer))) {
        // The layer's `End` has not been pushed yet, so removing the first step alone keeps the
        // list balanced.
        steps_.erase(steps_.begin() + layer);
    } else {
        steps_.push_back(draw::End{});
    }
    painted_ = outerPainted.united(painted_);
}

bool DrawListBuilder::claim(const Rect& rect) {
    const Rect seen = state_.matrix.apply(rect).intersection(state_.area);
    painted_ = painted_.united(seen);
    return !seen.empty();
}

void DrawListBuilder::addPicture(const std::shared_ptr<const Picture>& picture, const Rect& place) {
    if (!claim(place)) return;
    // Stretches the picture's pixels over `place`: 100 pixels across a width of 50 at x 10 give a
    // scale of 0.5, and pixel 100 lands on 60.
    const Matrix fit{place.width / picture->width(), 0, 0, place.height / picture->height(), place.x, place.y};
    steps_.push_back(draw::Image{picture, picture->version(), state_.matrix * fit, state_.alpha, state_.blend});
}

void DrawListBuilder::addFill(const Rect& rect, Colour colour) {
    if (colour.alpha <= 0 || !claim(rect)) return;
    steps_.push_back(draw::Fill{rect, state_.matrix, colour.faded(state_.alpha), state_.blend});
}

void DrawListBuilder::addStroke(std::span<const Point> points, double width, Colour colour, const Rect& bounds) {
    if (colour.alpha <= 0 || !claim(bounds)) return;
    steps_.push_back(
        draw::Stroke{{points.begin(), points.end()}, width, state_.matrix, colour.faded(state_.alpha), state_.blend});
}

}  // namespace runtime
