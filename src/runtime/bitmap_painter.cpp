/*
 * Paints a draw list onto a picture with cairo. `paint` visits the steps in order with one
 * `BitmapPainter`, whose overloads handle one kind of step each. Images, fills and strokes save
 * and restore the cairo state themselves, while windows and layers leave it saved until their
 * `End`. `open_` remembers which kind was opened last, so steps must nest properly, and a layer's
 * content reaches the target only at its `End`.
 */
#include "runtime/bitmap_painter.h"

#include "runtime/cairo_handles.h"
#include "runtime/pixel_grid.h"

namespace runtime {
namespace {

cairo_operator_t operatorOf(Blend blend) {
    switch (blend) {
    case Blend::Erase: return CAIRO_OPERATOR_DEST_OUT;
    case Blend::Mask: return CAIRO_OPERATOR_DEST_IN;
    default: return CAIRO_OPERATOR_OVER;
    }
}

void recolour(cairo_surface_t* surface, const ColourTransform& by) {
    // Cairo needs the flush before its pixels are touched directly, and `mark_dirty` afterwards,
    // or it may go on with stale contents.
    cairo_surface_flush(surface);
    auto* first = reinterpret_cast<std::uint32_t*>(cairo_image_surface_get_data(surface));
    // The leading `size_t{1}` makes the whole product `size_t`, so large surfaces don't overflow
    // `int`. The rows are treated as one run of 32-bit pixels without gaps.
    const size_t count = size_t{1} * cairo_image_surface_get_width(surface) * cairo_image_surface_get_height(surface);
    recolour(std::span(first, count), by);
    cairo_surface_mark_dirty(surface);
}

class BitmapPainter {
public:
    BitmapPainter(Picture& target, Point corner) : context_(cairo::drawInto(target)), cr_(context_.get()) {
        // With a corner of (10, 20), the list's point (10, 20) falls on the target's pixel (0, 0).
        cairo_translate(cr_, -corner.x, -corner.y);
    }

    void operator()(const draw::Image& image) {
        const Matrix& matrix = image.matrix;
        if (!isPaintable(matrix) || image.picture->core().empty()) return;
        const cairo::Surface source = cairo::sourceOf(*image.picture);
        cairo_save(cr_);
        // Tiles meet without a seam only if each pixel belongs wholly to one of them.
        cairo_set_antialias(cr_, CAIRO_ANTIALIAS_NONE);
        if (isUpright(matrix)) {
            // An upright image is clipped to whole pixels in the list's coordinates, hence before
            // the transform. A turned one has no such pixel rectangle and is clipped in its own
            // coordinates, hence after it.
            clipTo(pixelsWithin(matrix.apply(image.picture->core())));
            transform(matrix);
        } else {
            transform(matrix);
            clipTo(image.picture->core());
        }
        cairo_set_source_surface(cr_, source.get(), 0, 0);
        // Padding repeats the edge pixels for samples beyond the picture, so that filtering
        // doesn't fade its border into transparency. Extend and filter belong to the source
        // pattern and must be set after it.
        cairo_pattern_set_extend(cairo_get_source(cr_), CAIRO_EXTEND_PAD);
        cairo_pattern_set_filter(cairo_get_source(cr_), filterFor(enlargement(matrix)));
        cairo_set_operator(cr_, operatorOf(image.blend));
        cairo_paint_with_alpha(cr_, image.alpha);
        cairo_restore(cr_);
    }

    void operator()(const draw::Fill& fill) {
        if (!beginShape(fill)) return;
        cairo_rectangle(cr_, fill.rect.x, fill.rect.y, fill.rect.width, fill.rect.height);
        cairo_fill(cr_);
        cairo_restore(cr_);
    }

    void operator()(const draw::Stroke& stroke) {
        if (stroke.points.empty() || !beginShape(stroke)) return;
        cairo_move_to(cr_, stroke.points.front().x, stroke.points.front().y);
        // The first point is repeated on purpose of the path: a stroke of a single point becomes a
        // segment of no length, which the round cap draws as a dot.
        for (const Point& point : stroke.points) cairo_line_to(cr_, point.x, point.y);
        cairo_set_line_width(cr_, stroke.width);
        cairo_set_line_cap(cr_, CAIRO_LINE_CAP_ROUND);
        cairo_set_line_join(cr_, CAIRO_LINE_JOIN_ROUND);
        cairo_stroke(cr_);
        cairo_restore(cr_);
    }

    void operator()(const draw::Window& window) {
        cairo_save(cr_);
        clipTo(pixelsWithin(window.area));
        // The null entry tells `End` that there is no group to pop, just a clip to undo.
        open_.push_back(nullptr);
    }

    void operator()(const draw::Layer& layer) {
        cairo_save(cr_);
        // A mask also takes away what lies outside its own area.
        if (layer.blend == Blend::Mask) cairo_save(cr_);
        clipTo(pixelsAround(layer.area));
        cairo_push_group(cr_);
        // The pointer refers to the step inside the list, which must stay unchanged until painting
        // is done.
        open_.push_back(&layer);
    }

    void operator()(const draw::End&) {
        // An `End` without an opening step is skipped, since restoring an unsaved state would put
        // the context into an error.
        if (open_.empty()) return;
        if (const draw::Layer* layer = open_.back()) {
            // Recolouring needs the group's own surface, which is the current target only until
            // the pop.
            if (layer->colour != ColourTransform{}) recolour(cairo_get_group_target(cr_), layer->colour);
            cairo_pattern_t* painted = cairo_pop_group(cr_);
            if (layer->blend == Blend::Mask) cairo_restore(cr_);
            cairo_set_source(cr_, painted);
            cairo_set_operator(cr_, operatorOf(layer->blend));
            // The layer is blended as one picture: two opaque shapes that overlap in a layer with
            // alpha 0.5 don't show through each other.
            cairo_paint_with_alpha(cr_, layer->alpha);
            // `cairo_pop_group` hands over a reference, and `cairo_set_source` takes one of its
            // own, so this one must be released.
            cairo_pattern_destroy(painted);
        }
        cairo_restore(cr_);
        open_.pop_back();
    }

private:
    /// The better filter is ten times slower, and wasted on what shrinks to a speck.
    static cairo_filter_t filterFor(double scale) {
        return scale < STRONG_SHRINKING && scale > 0.02 ? CAIRO_FILTER_GOOD : CAIRO_FILTER_BILINEAR;
    }

    // On true the state has been saved, and the caller owes one `cairo_restore`; on false nothing
    // was saved and it must not restore.
    bool beginShape(const auto& shape) {
        if (!isPaintable(shape.matrix)) return false;
        cairo_save(cr_);
        transform(shape.matrix);
        cairo::setColour(cr_, shape.colour);
        cairo_set_operator(cr_, operatorOf(shape.blend));
        return true;
    }

    void transform(const Matrix& m) {
        const cairo_matrix_t matrix{m.a, m.b, m.c, m.d, m.tx, m.ty};
        cairo_transform(cr_, &matrix);
    }

    void clipTo(const Rect& area) {
        // Clips intersect, so nested areas can only shrink the region until a restore. The
        // rectangle is read in the current coordinates, which makes the order with `transform`
        // matter.
        cairo_rectangle(cr_, area.x, area.y, area.width, area.height);
        cairo_clip(cr_);
    }

    cairo::Context context_;
    // Declared after `context_`, because members are initialised in this order and it is taken
    // from there.
    cairo_t* cr_;
    std::vector<const draw::Layer*> open_;  ///< null for a window
};

}  // namespace

void paint(const DrawList& list, Picture& target, Point corner) {
    BitmapPainter painter(target, corner);
    for (const draw::Step& step : list) std::visit(painter, step);
}

bool writePng(const Picture& picture, const std::string& path) {
    return cairo_surface_write_to_png(cairo::sourceOf(picture).get(), path.c_str()) == CAIRO_STATUS_SUCCESS;
}

}  // namespace runtime
