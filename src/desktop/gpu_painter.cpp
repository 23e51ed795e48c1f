/*
 * Takes each frame through a fixed order: `target_` measures the screen, the occlusion and the
 * night are worked out from the same list and screen, and a `FramePainter` paints with the parts
 * held here. Afterwards the caches and then `memory_` end their frame. What the caches hold may
 * serve later frames, until `forget` clears it.
 */
#include "desktop/gpu_painter.h"

#include <utility>

#include "desktop/frame_painter.h"
#include "desktop/gpu_forms.h"
#include "desktop/occlusion.h"
#include "runtime/log.h"

namespace desktop {

using namespace runtime;

bool GpuPainter::canUse(SDL_Renderer& renderer) {
    // SDL refuses a blend mode that the renderer cannot do, so setting the composed one is itself
    // the test.
    return SDL_RenderTargetSupported(&renderer) &&
           SDL_SetRenderDrawBlendMode(&renderer, gpu::modeOf(Blend::Normal)) == 0;
}

// Members are built in the header's order, so `target_` and `lampBoxes_` must stand there before
// `shade_` and `night_`, which are given them.
GpuPainter::GpuPainter(SDL_Renderer& renderer, bool splitsLayers)
    : textures_(renderer, memory_, splitsLayers ? TextureCache::SHEET : 0),
      tinted_(renderer, memory_),
      lampBoxes_(renderer, memory_),
      patches_(renderer, memory_),
      layers_(renderer, memory_),
      target_(renderer, !splitsLayers),
      shade_(target_),
      night_(target_, lampBoxes_),
      splitsLayers_(splitsLayers),
      canBrighten_(NightPainter::canBrighten(renderer)) {}

void GpuPainter::paint(const DrawList& list, Colour background) {
    const Rect& screen = target_.beginFrame();
    lampBoxes_.beginFrame();
    const Occlusion occlusion(
        list, screen, [this](const draw::Image& image) -> auto& {
            // Returned by reference; a plain `auto` would copy the silhouette for each image asked
            // about.
            return textures_.silhouetteOf(image.picture, enlargement(image.matrix));
        });
    const NightPlan night = planFor(list, screen);
    FramePainter({.target = target_,
                  .shade = shade_,
                  .night = night_,
                  .textures = textures_,
                  .tinted = tinted_,
                  .patches = patches_,
                  .layers = layers_,
                  .splitsLayers = splitsLayers_},
                 list, occlusion, night)
        .paint(gpu::premultiplied(background));

    patches_.endFrame();
    lampBoxes_.endFrame();
    tinted_.endFrame();
    textures_.endFrame();
    memory_.endFrame();
}

NightPlan GpuPainter::planFor(std::span<const draw::Step> steps, const Rect& screen) {
    NightPlan night = splitsLayers_ ? planNight(steps, screen, canBrighten_) : NightPlan{};
    // An empty reason stops short of the exchange and leaves `slowBecause_` as it was: the reasons
    // A, A, none, A warn once, but A, B, A three times.
    if (!night.slow.empty() && night.slow != std::exchange(slowBecause_, night.slow)) {
        runtime::warn("Screen", "the night is painted the slow way, as ", night.slow);
    }
    lastNight_ = night ? (night.brightens ? Night::Brightened : Night::Darkened)
                       : (night.slow.empty() ? Night::None : Night::AsLayer);
    return night;
}

// `slowBecause_` stays, so a reason already told is not told again merely because the textures
// went.
void GpuPainter::forget() {
    textures_.clear();
    tinted_.clear();
    lampBoxes_.clear();
    patches_.clear();
    layers_.clear();
}

}  // namespace desktop
