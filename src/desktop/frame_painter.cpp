/*
 * Walks one frame's steps in order and draws them on a canvas, recursing where a window or a layer
 * painted whole opens and returning at its `End`. The methods share the position in `walk_`, so
 * each has to leave it just past what it painted. `paint` lays the background, paints what lies
 * beneath a planned night already darkened, then the night's own layer, then the rest. A layer is
 * tried as a patch, tinted, split and whole, in that order.
 */
#include "desktop/frame_painter.h"

#include <utility>

#include "desktop/gpu_forms.h"
#include "desktop/layer_shortcuts.h"
#include "runtime/pixel_grid.h"

namespace desktop {

using namespace runtime;
using namespace gpu;

namespace {

Rect boundsOf(const draw::Stroke& stroke) {
    Rect bounds;
    for (const Point& point : stroke.points) {
        // Half the width is added before the matrix is applied, so it scales too: a width of 4 at
        // scale 2 reaches 4 pixels to each side.
        bounds = bounds.united(Rect{point.x, point.y, 0, 0}.inflated(stroke.width / 2, stroke.width / 2));
    }
    return stroke.matrix.apply(bounds);
}

}  // namespace

FramePainter::FramePainter(const Tools& tools, std::span<const draw::Step> steps, const Occlusion& occlusion,
                           const NightPlan& night)
    : target_(tools.target),
      images_(tools.target, tools.shade, tools.textures, tools.splitsLayers),
      nightPainter_(tools.night),
      textures_(tools.textures),
      tinted_(tools.tinted),
      patches_(tools.patches),
      layers_(tools.layers),
      splitsLayers_(tools.splitsLayers),
      screen_(tools.target.screen()),
      night_(night),
      walk_{.steps = steps, .occlusion = occlusion} {}

void FramePainter::paint(SDL_Color background) {
    const Canvas screen{.target = SDL_GetRenderTarget(&target_.renderer()), .clip = screen_};
    nightPainter_.prepareLampBoxes(night_, walk_.steps, images_);

    // The screen's target was read before the lamp boxes were prepared and is selected after,
    // whatever target that work left set.
    select(screen);
    target_.clear(night_ ? darkened(background, night_) : background);
    // With a night the clear was darkened everywhere, so the lit rectangles get the plain
    // background back, unblended.
    for (const Rect& rect : night_.lit) {
        for (const Rect& piece : walk_.occlusion.bare(rect)) target_.fillRect(piece, background, SDL_BLENDMODE_NONE);
    }
    if (night_) {
        Canvas beneath = screen;
        beneath.beneath = &night_;
        paintSteps(beneath, night_.layer);
        // `paintSteps` stopped in front of the night's layer without taking it. `paintNight`
        // expects to start at the first step inside.
        walk_.next = night_.layer + 1;
        paintNight(screen);
    }
    paintSteps(screen);
    target_.flush();
}

void FramePainter::paintSteps(const Canvas& canvas, size_t end) {
    while (!walk_.done(end)) {
        const draw::Step& step = walk_.take();
        if (std::holds_alternative<draw::End>(step)) return;
        std::visit([&](const auto& each) { paintStep(each, canvas); }, step);
    }
}

void FramePainter::paintStep(const draw::Image& image, const Canvas& canvas) {
    if (walk_.visible().empty()) return;
    images_.showImage(image, walk_.mixed(), walk_.solid(), canvas);
}

void FramePainter::paintStep(const draw::Fill& step, const Canvas& canvas) {
    if (!isUpright(step.matrix)) {
        return paintPatch({draw::Fill{step.rect, step.matrix, step.colour}}, boxAround(walk_.visible()), step.blend,
                          canvas);
    }
    images_.showFill(step, walk_.mixed(), walk_.solid(), canvas);
}

void FramePainter::paintStep(const draw::Stroke& stroke, const Canvas& canvas) {
    // The lines that follow each other share one patch.
    DrawList lines;
    Rect bounds;
    // `take` has already moved past this stroke, so the walk steps back to gather it with the
    // others. It ends on the first step that is no stroke or blends otherwise, which is painted
    // next.
    for (--walk_.next; !walk_.done(); ++walk_.next) {
        const auto* line = std::get_if<draw::Stroke>(&walk_.steps[walk_.next]);
        if (!line || line->blend != stroke.blend) break;
        lines.push_back(draw::Stroke{line->points, line->width, line->matrix, line->colour});
        bounds = bounds.united(boundsOf(*line));
    }
    paintPatch(std::move(lines), canvas.clip.intersection(pixelsAround(bounds)), stroke.blend, canvas);
}

void FramePainter::paintStep(const draw::Window& window, const Canvas& canvas) {
    Canvas inside = canvas;
    inside.clip = canvas.clip.intersection(pixelsWithin(window.area));
    select(inside);
    paintSteps(inside);
    select(canvas);
}

void FramePainter::paintStep(const draw::Layer& layer, const Canvas& canvas) {
    const Rect own = canvas.clip.intersection(pixelsAround(layer.area));
    // A mask also takes away what lies outside its own area.
    const Rect area = layer.blend == Blend::Mask ? canvas.clip : canvas.clip.intersection(boxAround(walk_.visible()));
    // The group is taken even if the area is empty, so that the walk passes it; `paintPatch` then
    // drops it. Inside the patch the layer blends normally, as its real blend is applied when the
    // patch is shown.
    if (area.empty() || !staysInRange(layer.colour)) {
        DrawList group{draw::Layer{layer.area, layer.alpha, Blend::Normal, layer.colour}};
        std::ranges::copy(walk_.takeGroup(), std::back_inserter(group));
        return paintPatch(std::move(group), area, layer.blend, canvas);
    }

    const std::span<const draw::Step> group = walk_.group();
    // Neither shortcut is given the layer's alpha or blend, and `paintSplit` shows its result at
    // alpha 1 with normal blending, so the two tests must turn down layers that need more.
    if (splitsLayers_ && isTintable(layer, group, textures_)) return paintTinted(canvas, layer.colour);
    if (splitsLayers_ && isSplittable(layer, group)) return paintSplit(canvas, own.intersection(area));

    // One level deeper, a nested layer asks for another texture than the one being painted. The
    // new canvas has no region and no night: those of the outer canvas apply once, when the
    // finished layer is shown on it.
    const Canvas inside{layers_.at(canvas.depth, {static_cast<int>(screen_.width), static_cast<int>(screen_.height)}),
                        canvas.depth + 1, own.intersection(area)};
    // The whole area is emptied, though the steps are then clipped to the layer's own part, so
    // that a mask is transparent outside itself.
    target_.select(inside.target, area);
    if (area == screen_) {
        target_.clear({});
    } else {
        target_.fillRect(area, {}, SDL_BLENDMODE_NONE);
    }
    select(inside);
    paintSteps(inside);
    // Multiply first, then add the offset times the pixel's alpha, as the pixels are
    // premultiplied. A channel of 0.4 at alpha 0.5, with multiplier 0.5 and offset 0.2, becomes
    // 0.2 + 0.1 = 0.3.
    if (layer.colour != ColourTransform{}) {
        const auto channels = [](const Colour& colour, Uint8 alpha) {
            return SDL_Color{toByte(colour.red), toByte(colour.green), toByte(colour.blue), alpha};
        };
        target_.fillRect(area, channels(layer.colour.multiplier, 255),
                         mixing(SDL_BLENDFACTOR_ZERO, SDL_BLENDFACTOR_SRC_COLOR));
        target_.fillRect(area, channels(layer.colour.offset, 0),
                         mixing(SDL_BLENDFACTOR_DST_ALPHA, SDL_BLENDFACTOR_ONE));
    }
    select(canvas);
    images_.show(inside.target, {cornersOf(area)}, across(screen_), layer.alpha, modeOf(layer.blend), canvas);
}

void FramePainter::paintTinted(const Canvas& canvas, const ColourTransform& by) {
    for (const size_t end = walk_.endOfGroup(); walk_.next < end; ++walk_.next) {
        // `std::get` throws on any other kind of step, so `isTintable` must let through groups of
        // images alone.
        const auto& image = std::get<draw::Image>(walk_.steps[walk_.next]);
        const std::span<const Rect> mixed = walk_.occlusion.mixed(walk_.next);
        const std::span<const Rect> solid = walk_.occlusion.solid(walk_.next);
        if (mixed.empty() && solid.empty()) continue;
        const Point size(image.picture->width(), image.picture->height());
        const ImagePainter::Source source{{tinted_.find(image.picture, by), GpuTarget::WHOLE, size},
                                          across(Rect::spanning({}, size)) * image.matrix.inverse(),
                                          !liesOnPixels(*image.picture, size, image.matrix)};
        images_.showImage(image, source, mixed, solid, canvas);
    }
    ++walk_.next;  // past the `End`
}

void FramePainter::paintSplit(const Canvas& canvas, const Rect& area) {
    paintSplit(canvas, splitAround(area, takenAway(walk_.steps, walk_.next, walk_.endOfGroup(), walk_.occlusion)),
               walk_.next);
}

void FramePainter::paintSplit(const Canvas& canvas, const Split& split, size_t straightFrom) {
    const size_t first = walk_.next;
    const size_t end = walk_.endOfGroup();
    const auto paintGroup = [&](Canvas onto, const std::vector<Rect>& within, bool withTaking, size_t from) {
        onto.region = &within;
        for (walk_.next = from; walk_.next < end;) {
            const draw::Step& step = walk_.take();
            if (withTaking || !draw::takesAway(step))
                std::visit([&](const auto& each) { paintStep(each, onto); }, step);
        }
    };

    // Where nothing is taken away, the steps come out the same straight on the canvas.
    paintGroup(canvas, split.rest, false, straightFrom);
    if (split.reached.empty()) {
        walk_.next = end + 1;  // past the `End`
        return;
    }

    // A fill beneath all the rest is the layer's ground, in place of its transparency.
    const Canvas inside{layers_.at(canvas.depth, {static_cast<int>(screen_.width), static_cast<int>(screen_.height)}),
                        canvas.depth + 1, boxAround(split.reached)};
    // If the first step is an upright, normally blended fill that covers the whole clip, its
    // colour can be laid down in place of the clearing, and the step itself is skipped below.
    const auto* ground = std::get_if<draw::Fill>(&walk_.steps[first]);
    const bool grounded = ground && ground->blend == Blend::Normal && isUpright(ground->matrix) &&
                          pixelsWithin(ground->matrix.apply(ground->rect)).intersection(inside.clip) == inside.clip;
    select(inside);
    for (const Rect& rect : split.reached) {
        target_.fillRect(rect, grounded ? premultiplied(ground->colour) : SDL_Color{}, SDL_BLENDMODE_NONE);
    }
    // This pass starts from the group's first step, not from `straightFrom`, and includes the
    // steps that take away.
    paintGroup(inside, split.reached, true, grounded ? first + 1 : first);
    select(canvas);
    std::vector<Corners> quadrangles;
    for (const Rect& rect : split.reached) quadrangles.push_back(cornersOf(rect));
    images_.show(inside.target, quadrangles, across(screen_), 1, modeOf(Blend::Normal), canvas);
    walk_.next = end + 1;
}

void FramePainter::paintNight(const Canvas& canvas) {
    // What lies beneath has been darkened already, so that away from the lamps the band's own fill is left out.
    const size_t band = walk_.next;
    // `paintSplit` leaves the walk past the night's `End`, so `band` keeps the place that the lamp
    // boxes need.
    paintSplit(canvas, Split{{}, night_.dark}, band + 1);
    nightPainter_.showLampBoxes(night_, walk_.steps, band, walk_.occlusion);
}

void FramePainter::paintPatch(DrawList steps, const Rect& area, Blend blend, const Canvas& canvas) {
    if (area.empty()) return;
    images_.show(patches_.paint(std::move(steps), area), {cornersOf(area)}, across(area), 1, modeOf(blend), canvas);
}

}  // namespace desktop
