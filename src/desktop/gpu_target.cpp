/*
 * Gathers textured quadrangles into batches of triangles, and gives fills and clears to SDL
 * directly. Since `draw` only queues, whatever paints directly or changes the target, the clip or
 * a texture's smoothing calls `flush` first, which keeps the painting in the order of the calls.
 */
#include "desktop/gpu_target.h"

#include <algorithm>

#include "desktop/gpu_forms.h"
#include "desktop/split_area.h"

namespace desktop {

using namespace runtime;
using namespace gpu;

// The size is in pixels, not window units; it starts at zero, so a failed query leaves an empty
// screen.
const Rect& GpuTarget::beginFrame() {
    SDL_Point size{};
    SDL_GetRendererOutputSize(&renderer_, &size.x, &size.y);
    screen_ = Rect(0, 0, size.x, size.y);
    return screen_;
}

void GpuTarget::select(SDL_Texture* target, const Rect& clip) {
    flush();
    SDL_SetRenderTarget(&renderer_, target);
    const SDL_Rect rect = toSdl(clip);
    // Set after the target, as SDL changes the clip along with it. A clip equal to the screen
    // switches clipping off.
    SDL_RenderSetClipRect(&renderer_, clip == screen_ ? nullptr : &rect);
}

void GpuTarget::smooth(SDL_Texture* texture, bool smooths) {
    const SDL_ScaleMode mode = smooths ? SDL_ScaleModeLinear : SDL_ScaleModeNearest;
    SDL_ScaleMode now{};
    // Leaving early when the mode already fits keeps the batch going.
    if (!texture || (SDL_GetTextureScaleMode(texture, &now) == 0 && now == mode)) return;
    // The batches must reach SDL's queue before that queue is run.
    flush();
    SDL_RenderFlush(&renderer_);  // the change takes effect at once, also on what is queued
    SDL_SetTextureScaleMode(texture, mode);
}

// SDL clears the whole target, whatever the clip.
void GpuTarget::clear(SDL_Color colour) {
    flush();
    SDL_SetRenderDrawColor(&renderer_, colour.r, colour.g, colour.b, colour.a);
    SDL_RenderClear(&renderer_);
}

void GpuTarget::fillRect(const Rect& area, SDL_Color colour, SDL_BlendMode mode) {
    flush();
    // `toSdl` cuts fractions off, so the area should lie on whole pixels.
    const SDL_Rect rect = toSdl(area);
    SDL_SetRenderDrawBlendMode(&renderer_, mode);
    SDL_SetRenderDrawColor(&renderer_, colour.r, colour.g, colour.b, colour.a);
    SDL_RenderFillRect(&renderer_, &rect);
}

void GpuTarget::draw(SDL_Texture* texture, const std::vector<Corners>& quadrangles, const Matrix& toTexture,
                     double alpha, Uint8 remains, SDL_BlendMode mode, const Rect& place) {
    if (quadrangles.empty()) return;
    const Uint8 strength = toByte(alpha);
    // Colours are premultiplied, so alpha dims them too, while `remains` darkens them alone: alpha
    // 0.5 with `remains` 128 gives a strength of 128 and a shade of 64.
    const Uint8 shade = toByte(alpha * remains / 255);
    const auto inTexture = [](double coordinate, double start, double length) {
        // Clamped before it is placed, so that it stays within `place`: with start 0.25 and length
        // 0.5, 1.2 gives 0.75.
        return static_cast<float>(start + std::clamp(coordinate, 0.0, 1.0) * length);
    };
    std::vector<SDL_Vertex> triangles;
    std::vector<Rect> reach;
    for (const Corners& corners : quadrangles) {
        // Two triangles share the diagonal from corner 0 to 2, so the corners must run around the
        // quadrangle.
        for (const int corner : {0, 1, 2, 0, 2, 3}) {
            const Point at = toTexture.apply(corners[corner]);
            triangles.push_back({{static_cast<float>(corners[corner].x), static_cast<float>(corners[corner].y)},
                                 {shade, shade, shade, strength},
                                 {inTexture(at.x, place.x, place.width), inTexture(at.y, place.y, place.height)}});
        }
        // One box for every six vertices, in the same order.
        reach.push_back(boxAround(corners));
    }
    lastMode_ = mode;
    batches_.add(texture, mode, std::move(triangles), std::move(reach));
}

}  // namespace desktop
