#include "desktop/gpu_painter.h"

#include <utility>

#include "desktop/gpu_forms.h"
#include "desktop/split_area.h"
#include "runtime/log.h"
#include "runtime/pixel_grid.h"

namespace desktop {

using namespace runtime;
using namespace gpu;

namespace {

Rect boundsOf(const draw::Stroke& stroke) {
    Rect bounds;
    for (const Point& point : stroke.points) {
        bounds = bounds.united(Rect{point.x, point.y, 0, 0}.inflated(stroke.width / 2, stroke.width / 2));
    }
    return stroke.matrix.apply(bounds);
}

/// Whether no channel can leave its range, in which case blending does the transform.
bool staysInRange(const ColourTransform& by) {
    return std::ranges::all_of(std::array{&Colour::red, &Colour::green, &Colour::blue}, [&](auto channel) {
        return by.multiplier.*channel >= 0 && by.offset.*channel >= 0 &&
               by.multiplier.*channel + by.offset.*channel < 1.001;
    });
}

}  // namespace

bool GpuPainter::canUse(SDL_Renderer& renderer) {
    return SDL_RenderTargetSupported(&renderer) && SDL_SetRenderDrawBlendMode(&renderer, modeOf(Blend::Normal)) == 0;
}

GpuPainter::GpuPainter(SDL_Renderer& renderer, bool splitsLayers)
    : renderer_(renderer),
      textures_(renderer, memory_, splitsLayers ? TextureCache::SHEET : 0),
      tinted_(renderer, memory_),
      lampBoxes_(renderer, memory_),
      patches_(renderer, memory_),
      layers_(renderer, memory_),
      splitsLayers_(splitsLayers),
      canBrighten_(canBrighten(renderer)),
      batches_(!splitsLayers) {}

void GpuPainter::paint(const DrawList& list, Colour background) {
    SDL_Point size{};
    SDL_GetRendererOutputSize(&renderer_, &size.x, &size.y);
    screen_ = Rect(0, 0, size.x, size.y);
    lampBoxes_.beginFrame();
    const Occlusion occlusion(
        list, screen_, [this](const draw::Image& image) -> auto& {
            return textures_.silhouetteOf(image.picture, enlargement(image.matrix));
        });
    occlusion_ = &occlusion;
    steps_ = list;
    next_ = 0;

    night_ = splitsLayers_ ? planNight(steps_, screen_, canBrighten_) : NightPlan{};
    if (!night_.slow.empty() && night_.slow != std::exchange(slowBecause_, night_.slow)) {
        runtime::warn("Screen", "the night is painted the slow way, as ", night_.slow);
    }
    lastNight_ = night_ ? (night_.brightens ? Night::Brightened : Night::Darkened)
                        : (night_.slow.empty() ? Night::None : Night::AsLayer);
    const Canvas screen{.target = SDL_GetRenderTarget(&renderer_), .clip = screen_};
    prepareLampBoxes();

    select(screen);
    const SDL_Color colour = premultiplied(background);
    clear(night_ ? darkened(colour, night_) : colour);
    for (const Rect& rect : night_.lit) {
        for (const Rect& piece : occlusion.bare(rect)) fillRect(piece, colour, SDL_BLENDMODE_NONE);
    }
    if (night_) {
        Canvas beneath = screen;
        beneath.beneath = &night_;
        paintSteps(beneath, night_.layer);
        next_ = night_.layer + 1;
        paintNight(screen);
    }
    paintSteps(screen);
    drawBatches();

    occlusion_ = nullptr;
    night_ = {};
    patches_.endFrame();
    lampBoxes_.endFrame();
    tinted_.endFrame();
    textures_.endFrame();
    memory_.endFrame();
}

void GpuPainter::forget() {
    textures_.clear();
    tinted_.clear();
    lampBoxes_.clear();
    patches_.clear();
    layers_.clear();
}

void GpuPainter::paintSteps(const Canvas& canvas, size_t end) {
    while (next_ < std::min(end, steps_.size())) {
        const draw::Step& step = steps_[next_++];
        if (std::holds_alternative<draw::End>(step)) return;
        std::visit([&](const auto& each) { paintStep(each, canvas); }, step);
    }
}

void GpuPainter::paintStep(const draw::Image& image, const Canvas& canvas) {
    if (visible().empty()) return;
    showImage(image, sourceOf(image), occlusion_->mixed(next_ - 1), occlusion_->solid(next_ - 1), canvas);
}

void GpuPainter::showImage(const draw::Image& image, const Source& source, std::span<const Rect> mixed,
                           std::span<const Rect> solid, const Canvas& canvas) {
    const Matrix& matrix = image.matrix;
    const Picture& picture = *image.picture;
    const TextureCache::Found& found = source.found;
    const bool replaces = picture.opaque() && image.alpha >= 1 && image.blend == Blend::Normal;
    smooth(found.texture, source.smooths);
    if (!isUpright(matrix)) {
        return show(found.texture, {cornersOf(picture.core(), matrix)}, source.toTexture, image.alpha,
                    replaces ? SDL_BLENDMODE_NONE : modeOf(image.blend), canvas, found.place);
    }

    // Whole pixels, so that tiles meet exactly; but a texture cannot be read beyond its edge.
    const Rect whole = matrix.apply(Rect(0, 0, picture.width(), picture.height()));
    const auto quadranglesOf = [&](std::span<const Rect> part, std::vector<Corners> quadrangles = {}) {
        for (const Rect& piece : pieces(part, canvas)) quadrangles.push_back(cornersOf(piece.intersection(whole)));
        return quadrangles;
    };
    if (replaces || !splitsLayers_) {
        return show(found.texture, quadranglesOf(solid, quadranglesOf(mixed)), source.toTexture, image.alpha,
                    replaces ? SDL_BLENDMODE_NONE : modeOf(image.blend), canvas, found.place);
    }
    // Where the picture is solid, it is copied: blending it would give the same, at a cost. The two parts lie apart,
    // so the one that goes on as the triangles before did goes first, and joins them.
    const std::array parts{std::pair{mixed, modeOf(image.blend)}, std::pair{solid, SDL_BLENDMODE_NONE}};
    const bool solidFirst = lastMode_ == SDL_BLENDMODE_NONE;
    for (const auto& [part, mode] : {parts[solidFirst], parts[!solidFirst]}) {
        show(found.texture, quadranglesOf(part), source.toTexture, image.alpha, mode, canvas, found.place);
    }
}

GpuPainter::Source GpuPainter::sourceOf(const draw::Image& image) {
    const Picture& picture = *image.picture;
    if (const std::optional<Fit> fit = splitsLayers_ ? fitOf(image.matrix) : std::nullopt) {
        if (const std::optional<TextureCache::Found> copy = textures_.findFitted(image.picture, *fit)) {
            const Rect area = fittedArea({double(picture.width()), double(picture.height())}, image.matrix, *fit);
            return {*copy, across(area), false};
        }
    }
    const TextureCache::Found found = textures_.find(image.picture, enlargement(image.matrix));
    // A picture that lies pixel on pixel needs no smoothing, which is the dearer part of painting it.
    const bool onPixels = splitsLayers_ && liesOnPixels(picture, found.size, image.matrix);
    return {found, across(Rect::spanning({}, found.size)) * image.matrix.inverse(), !onPixels};
}

void GpuPainter::paintStep(const draw::Fill& step, const Canvas& canvas) {
    if (!isUpright(step.matrix)) {
        return paintPatch({draw::Fill{step.rect, step.matrix, step.colour}}, boxAround(visible()), step.blend, canvas);
    }
    const SDL_Color colour = premultiplied(step.colour);
    for (const Rect& piece : pieces(occlusion_->mixed(next_ - 1), canvas)) {
        fill(piece, colour, modeOf(step.blend), canvas);
    }
    const SDL_BlendMode solid = splitsLayers_ ? SDL_BLENDMODE_NONE : modeOf(step.blend);
    for (const Rect& piece : pieces(occlusion_->solid(next_ - 1), canvas)) fill(piece, colour, solid, canvas);
}

void GpuPainter::paintStep(const draw::Stroke& stroke, const Canvas& canvas) {
    // The lines that follow each other share one patch.
    DrawList lines;
    Rect bounds;
    for (--next_; next_ < steps_.size(); ++next_) {
        const auto* line = std::get_if<draw::Stroke>(&steps_[next_]);
        if (!line || line->blend != stroke.blend) break;
        lines.push_back(draw::Stroke{line->points, line->width, line->matrix, line->colour});
        bounds = bounds.united(boundsOf(*line));
    }
    paintPatch(std::move(lines), canvas.clip.intersection(pixelsAround(bounds)), stroke.blend, canvas);
}

void GpuPainter::paintStep(const draw::Window& window, const Canvas& canvas) {
    Canvas inside = canvas;
    inside.clip = canvas.clip.intersection(pixelsWithin(window.area));
    select(inside);
    paintSteps(inside);
    select(canvas);
}

void GpuPainter::paintStep(const draw::Layer& layer, const Canvas& canvas) {
    const Rect own = canvas.clip.intersection(pixelsAround(layer.area));
    // A mask also takes away what lies outside its own area.
    const Rect area = layer.blend == Blend::Mask ? canvas.clip : canvas.clip.intersection(boxAround(visible()));
    if (area.empty() || !staysInRange(layer.colour)) {
        DrawList group{draw::Layer{layer.area, layer.alpha, Blend::Normal, layer.colour}};
        std::ranges::copy(takeGroup(), std::back_inserter(group));
        return paintPatch(std::move(group), area, layer.blend, canvas);
    }

    const std::span<const draw::Step> group = steps_.subspan(next_, draw::endOf(steps_, next_) - next_);
    if (splitsLayers_ && isTintable(layer, group)) return paintTinted(canvas, layer.colour);
    if (splitsLayers_ && isSplittable(layer, group)) return paintSplit(canvas, own.intersection(area));

    const Canvas inside{layers_.at(canvas.depth, {static_cast<int>(screen_.width), static_cast<int>(screen_.height)}),
                        canvas.depth + 1, own.intersection(area)};
    select({.target = inside.target, .depth = inside.depth, .clip = area});
    if (area == screen_) {
        clear({});
    } else {
        fillRect(area, {}, SDL_BLENDMODE_NONE);
    }
    select(inside);
    paintSteps(inside);
    if (layer.colour != ColourTransform{}) {
        const auto channels = [](const Colour& colour, Uint8 alpha) {
            return SDL_Color{toByte(colour.red), toByte(colour.green), toByte(colour.blue), alpha};
        };
        fillRect(area, channels(layer.colour.multiplier, 255), mixing(SDL_BLENDFACTOR_ZERO, SDL_BLENDFACTOR_SRC_COLOR));
        fillRect(area, channels(layer.colour.offset, 0), mixing(SDL_BLENDFACTOR_DST_ALPHA, SDL_BLENDFACTOR_ONE));
    }
    select(canvas);
    show(inside.target, {cornersOf(area)}, across(screen_), layer.alpha, modeOf(layer.blend), canvas);
}

// A colour change in range is the same for each pixel of the group as for their sum, which blending is, so each
// picture may be changed alone. That needs no layer to paint into and read back, which would stall the painting. Only
// a silhouette, whose colours all come from the offset, rounds nearly as the layer does.
bool GpuPainter::isTintable(const draw::Layer& layer, std::span<const draw::Step> steps) const {
    const Colour& multiplier = layer.colour.multiplier;
    return layer.alpha >= 1 && layer.blend == Blend::Normal && multiplier.red == 0 && multiplier.green == 0 &&
           multiplier.blue == 0 && std::ranges::all_of(steps, [&](const draw::Step& step) {
               const auto* image = std::get_if<draw::Image>(&step);
               if (!image) return std::holds_alternative<draw::End>(step);
               return image->blend == Blend::Normal &&
                      textures_.keepsWhole(*image->picture, enlargement(image->matrix));
           });
}

void GpuPainter::paintTinted(const Canvas& canvas, const ColourTransform& by) {
    for (const size_t end = draw::endOf(steps_, next_); next_ < end; ++next_) {
        const auto& image = std::get<draw::Image>(steps_[next_]);
        const std::span<const Rect> mixed = occlusion_->mixed(next_);
        const std::span<const Rect> solid = occlusion_->solid(next_);
        if (mixed.empty() && solid.empty()) continue;
        const Point size(image.picture->width(), image.picture->height());
        const Source source{{tinted_.find(image.picture, by), WHOLE, size},
                            across(Rect::spanning({}, size)) * image.matrix.inverse(),
                            !liesOnPixels(*image.picture, size, image.matrix)};
        showImage(image, source, mixed, solid, canvas);
    }
    ++next_;  // past the `End`
}

void GpuPainter::paintSplit(const Canvas& canvas, const Rect& area) {
    paintSplit(canvas, splitAround(area, takenAway(next_, draw::endOf(steps_, next_))), next_);
}

void GpuPainter::paintSplit(const Canvas& canvas, const Split& split, size_t straightFrom) {
    const size_t first = next_;
    const size_t end = draw::endOf(steps_, first);
    const auto paintGroup = [&](Canvas onto, const std::vector<Rect>& within, bool withTaking, size_t from) {
        onto.region = &within;
        for (next_ = from; next_ < end;) {
            const draw::Step& step = steps_[next_++];
            if (withTaking || !draw::takesAway(step))
                std::visit([&](const auto& each) { paintStep(each, onto); }, step);
        }
    };

    // Where nothing is taken away, the steps come out the same straight on the canvas.
    paintGroup(canvas, split.rest, false, straightFrom);
    if (split.reached.empty()) {
        next_ = end + 1;  // past the `End`
        return;
    }

    // A fill beneath all the rest is the layer's ground, in place of its transparency.
    const Canvas inside{layers_.at(canvas.depth, {static_cast<int>(screen_.width), static_cast<int>(screen_.height)}),
                        canvas.depth + 1, boxAround(split.reached)};
    const auto* ground = std::get_if<draw::Fill>(&steps_[first]);
    const bool grounded = ground && ground->blend == Blend::Normal && isUpright(ground->matrix) &&
                          pixelsWithin(ground->matrix.apply(ground->rect)).intersection(inside.clip) == inside.clip;
    select(inside);
    for (const Rect& rect : split.reached) {
        fillRect(rect, grounded ? premultiplied(ground->colour) : SDL_Color{}, SDL_BLENDMODE_NONE);
    }
    paintGroup(inside, split.reached, true, grounded ? first + 1 : first);
    select(canvas);
    std::vector<Corners> quadrangles;
    for (const Rect& rect : split.reached) quadrangles.push_back(cornersOf(rect));
    show(inside.target, quadrangles, across(screen_), 1, modeOf(Blend::Normal), canvas);
    next_ = end + 1;
}

std::vector<Rect> GpuPainter::pieces(std::span<const Rect> visible, const Canvas& canvas) {
    if (!canvas.region) return {visible.begin(), visible.end()};
    std::vector<Rect> within;
    for (const Rect& piece : visible) {
        for (const Rect& rect : *canvas.region) {
            if (const Rect part = piece.intersection(rect); !part.empty()) within.push_back(part);
        }
    }
    return within;
}

std::vector<Rect> GpuPainter::takenAway(size_t first, size_t end) const {
    std::vector<Rect> taken;
    for (size_t step = first; step < end; ++step) {
        if (draw::takesAway(steps_[step]) && !occlusion_->visible(step).empty()) {
            taken.push_back(boxAround(occlusion_->visible(step)));
        }
    }
    return taken;
}

std::span<const draw::Step> GpuPainter::takeGroup() {
    const size_t first = next_;
    next_ = std::min(draw::endOf(steps_, first) + 1, steps_.size());
    return steps_.subspan(first, next_ - first);
}

void GpuPainter::paintPatch(DrawList steps, const Rect& area, Blend blend, const Canvas& canvas) {
    if (area.empty()) return;
    show(patches_.paint(std::move(steps), area), {cornersOf(area)}, across(area), 1, modeOf(blend), canvas);
}

void GpuPainter::smooth(SDL_Texture* texture, bool smooths) {
    const SDL_ScaleMode mode = smooths ? SDL_ScaleModeLinear : SDL_ScaleModeNearest;
    SDL_ScaleMode now{};
    if (!texture || (SDL_GetTextureScaleMode(texture, &now) == 0 && now == mode)) return;
    drawBatches();
    SDL_RenderFlush(&renderer_);  // the change takes effect at once, also on what is queued
    SDL_SetTextureScaleMode(texture, mode);
}

void GpuPainter::select(const Canvas& canvas) {
    drawBatches();
    SDL_SetRenderTarget(&renderer_, canvas.target);
    const SDL_Rect clip = toSdl(canvas.clip);
    SDL_RenderSetClipRect(&renderer_, canvas.clip == screen_ ? nullptr : &clip);
}

void GpuPainter::clear(SDL_Color colour) {
    drawBatches();
    SDL_SetRenderDrawColor(&renderer_, colour.r, colour.g, colour.b, colour.a);
    SDL_RenderClear(&renderer_);
}

void GpuPainter::fill(const Rect& area, SDL_Color colour, SDL_BlendMode mode, const Canvas& canvas) {
    if (area.empty()) return;
    if (canvas.beneath) return fillDarkened(area, colour, mode, *canvas.beneath);
    fillRect(area, colour, mode);
}

void GpuPainter::fillRect(const Rect& area, SDL_Color colour, SDL_BlendMode mode) {
    drawBatches();
    const SDL_Rect rect = toSdl(area);
    SDL_SetRenderDrawBlendMode(&renderer_, mode);
    SDL_SetRenderDrawColor(&renderer_, colour.r, colour.g, colour.b, colour.a);
    SDL_RenderFillRect(&renderer_, &rect);
}

void GpuPainter::show(SDL_Texture* texture, const std::vector<Corners>& quadrangles, const Matrix& toTexture,
                      double alpha, SDL_BlendMode mode, const Canvas& canvas, const Rect& place) {
    if (!texture) return;
    if (canvas.beneath) return showDarkened(texture, quadrangles, toTexture, alpha, mode, canvas, place);
    draw(texture, quadrangles, toTexture, alpha, 255, mode, place);
}

void GpuPainter::draw(SDL_Texture* texture, const std::vector<Corners>& quadrangles, const Matrix& toTexture,
                      double alpha, Uint8 remains, SDL_BlendMode mode, const Rect& place) {
    if (quadrangles.empty()) return;
    const Uint8 strength = toByte(alpha);
    const Uint8 shade = toByte(alpha * remains / 255);
    const auto inTexture = [](double coordinate, double start, double length) {
        return static_cast<float>(start + std::clamp(coordinate, 0.0, 1.0) * length);
    };
    std::vector<SDL_Vertex> triangles;
    std::vector<Rect> reach;
    for (const Corners& corners : quadrangles) {
        for (const int corner : {0, 1, 2, 0, 2, 3}) {
            const Point at = toTexture.apply(corners[corner]);
            triangles.push_back({{static_cast<float>(corners[corner].x), static_cast<float>(corners[corner].y)},
                                 {shade, shade, shade, strength},
                                 {inTexture(at.x, place.x, place.width), inTexture(at.y, place.y, place.height)}});
        }
        reach.push_back(boxAround(corners));
    }
    lastMode_ = mode;
    batches_.add(texture, mode, std::move(triangles), std::move(reach));
}

}  // namespace desktop
