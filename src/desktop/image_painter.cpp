/*
 * Turns a picture or a fill into quadrangles or rectangles and sends them one of two ways: through
 * shade_ if the canvas has something beneath, else straight to target_. sourceOf picks the texture
 * and the matrix into it, showImage and showFill cut the mixed and solid parts to the canvas and
 * choose their blending, and show and fill choose the way. Without splitsLayers_, fitted copies
 * are not looked for, and solid parts are blended as the mixed ones are.
 */
#include "desktop/image_painter.h"

#include <array>
#include <optional>
#include <utility>

#include "desktop/fitting.h"
#include "desktop/gpu_forms.h"
#include "runtime/pixel_grid.h"

namespace desktop {

using namespace runtime;
using namespace gpu;

ImagePainter::Source ImagePainter::sourceOf(const draw::Image& image) {
    const Picture& picture = *image.picture;
    if (const std::optional<Fit> fit = splitsLayers_ ? fitOf(image.matrix) : std::nullopt) {
        if (const std::optional<TextureCache::Found> copy = textures_.findFitted(image.picture, *fit)) {
            // The copy already has the image's matrix worked into it, so toTexture leads straight
            // from its area on the screen, with no inverse, and the copy is read unsmoothed.
            const Rect area = fittedArea({double(picture.width()), double(picture.height())}, image.matrix, *fit);
            return {*copy, across(area), false};
        }
    }
    const TextureCache::Found found = textures_.find(image.picture, enlargement(image.matrix));
    // A picture that lies pixel on pixel needs no smoothing, which is the dearer part of painting it.
    const bool onPixels = splitsLayers_ && liesOnPixels(picture, found.size, image.matrix);
    // Read from the right: the inverse leads from the screen back to the picture, and across then
    // brings that to 0 to 1. With a found.size 100 wide and a matrix that only doubles, screen x
    // 50 becomes 25 and then 0.25.
    return {found, across(Rect::spanning({}, found.size)) * image.matrix.inverse(), !onPixels};
}

void ImagePainter::showImage(const draw::Image& image, const Source& source, std::span<const Rect> mixed,
                             std::span<const Rect> solid, const Canvas& canvas) {
    const Matrix& matrix = image.matrix;
    const Picture& picture = *image.picture;
    const TextureCache::Found& found = source.found;
    const bool replaces = picture.opaque() && image.alpha >= 1 && image.blend == Blend::Normal;
    target_.smooth(found.texture, source.smooths);
    // A picture that is not upright is drawn as one quadrangle around its core; mixed and solid
    // are not used for it.
    if (!isUpright(matrix)) {
        return show(found.texture, {cornersOf(picture.core(), matrix)}, source.toTexture, image.alpha,
                    replaces ? SDL_BLENDMODE_NONE : modeOf(image.blend), canvas, found.place);
    }

    // Whole pixels, so that tiles meet exactly; but a texture cannot be read beyond its edge.
    const Rect whole = matrix.apply(Rect(0, 0, picture.width(), picture.height()));
    // The second parameter takes quadrangles made already, so that both parts can go out in one
    // call when they share a mode.
    const auto quadranglesOf = [&](std::span<const Rect> part, std::vector<Corners> quadrangles = {}) {
        for (const Rect& piece : canvas.pieces(part)) quadrangles.push_back(cornersOf(piece.intersection(whole)));
        return quadrangles;
    };
    if (replaces || !splitsLayers_) {
        return show(found.texture, quadranglesOf(solid, quadranglesOf(mixed)), source.toTexture, image.alpha,
                    replaces ? SDL_BLENDMODE_NONE : modeOf(image.blend), canvas, found.place);
    }
    // Where the picture is solid, it is copied: blending it would give the same, at a cost. The two parts lie apart,
    // so the one that goes on as the triangles before did goes first, and joins them.
    const std::array parts{std::pair{mixed, modeOf(image.blend)}, std::pair{solid, SDL_BLENDMODE_NONE}};
    // Used as an index below: true is 1 and puts the solid part first, false is 0 and puts the
    // mixed part first.
    const bool solidFirst = target_.lastMode() == SDL_BLENDMODE_NONE;
    for (const auto& [part, mode] : {parts[solidFirst], parts[!solidFirst]}) {
        show(found.texture, quadranglesOf(part), source.toTexture, image.alpha, mode, canvas, found.place);
    }
}

// The step's own rect and matrix are not read here: mixed and solid alone say where the colour
// lands.
void ImagePainter::showFill(const draw::Fill& step, std::span<const Rect> mixed, std::span<const Rect> solid,
                            const Canvas& canvas) {
    const SDL_Color colour = premultiplied(step.colour);
    for (const Rect& piece : canvas.pieces(mixed)) fill(piece, colour, modeOf(step.blend), canvas);
    const SDL_BlendMode solidMode = splitsLayers_ ? SDL_BLENDMODE_NONE : modeOf(step.blend);
    for (const Rect& piece : canvas.pieces(solid)) fill(piece, colour, solidMode, canvas);
}

void ImagePainter::fill(const Rect& area, SDL_Color colour, SDL_BlendMode mode, const Canvas& canvas) {
    if (area.empty()) return;
    if (canvas.beneath) return shade_.fill(area, colour, mode, *canvas.beneath);
    target_.fillRect(area, colour, mode);
}

void ImagePainter::show(SDL_Texture* texture, const std::vector<Corners>& quadrangles, const Matrix& toTexture,
                        double alpha, SDL_BlendMode mode, const Canvas& canvas, const Rect& place) {
    // Without a texture nothing is drawn, and the caller is not told.
    if (!texture) return;
    if (canvas.beneath)
        return shade_.show(texture, quadrangles, toTexture, alpha, mode, *canvas.beneath, canvas.clip, place);
    // A remains of 255 leaves the colour whole, as 255 / 255 is 1. Only shade_ is handed the clip.
    target_.draw(texture, quadrangles, toTexture, alpha, 255, mode, place);
}

}  // namespace desktop
