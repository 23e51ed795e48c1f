#pragma once

#include <span>
#include <vector>

#include "desktop/canvas.h"
#include "desktop/gpu_target.h"
#include "desktop/layers.h"
#include "desktop/night_painter.h"
#include "desktop/night_plan.h"
#include "desktop/patches.h"
#include "desktop/split_area.h"
#include "desktop/step_walk.h"
#include "desktop/textures.h"
#include "desktop/tinted_copies.h"

namespace desktop {

/// Paints one frame's steps, each on the canvas that its windows and layers make, with the textures and the night
/// painter that it is given.
class FramePainter {
public:
    /// What a frame is painted with, kept from frame to frame.
    struct Tools {
        GpuTarget& target;
        NightPainter& night;
        TextureCache& textures;
        TintedCopies& tinted;
        Patches& patches;
        Layers& layers;
        /// Without it every layer is painted whole, and every picture from a texture of its own, smoothed and,
        /// unless it is opaque, blended: the plain way, by which the other is checked.
        bool splitsLayers = true;
    };

    /// The steps, their occlusion and the night planned for them must outlive it.
    FramePainter(const Tools& tools, std::span<const runtime::draw::Step> steps, const Occlusion& occlusion,
                 const NightPlan& night);

    /// Paints the frame over an opaque `background` onto the selected target, which is the screen.
    void paint(SDL_Color background);

private:
    using Corners = GpuTarget::Corners;

    /// Where an image's pixels are read from, and how.
    struct Source {
        TextureCache::Found found;
        runtime::Matrix toTexture;  ///< from the screen to the part of the texture, 0 to 1
        bool smooths = true;
    };

    /// Paints steps until an `End`, or `end`.
    void paintSteps(const Canvas& canvas, size_t end = SIZE_MAX);
    void paintStep(const runtime::draw::Image& image, const Canvas& canvas);
    void paintStep(const runtime::draw::Fill& fill, const Canvas& canvas);
    void paintStep(const runtime::draw::Stroke& stroke, const Canvas& canvas);
    void paintStep(const runtime::draw::Window& window, const Canvas& canvas);
    void paintStep(const runtime::draw::Layer& layer, const Canvas& canvas);
    void paintStep(const runtime::draw::End&, const Canvas&) {}

    /// Shows the image from `source` where it is `mixed` with what lies beneath and where it hides that, `solid`.
    void showImage(const runtime::draw::Image& image, const Source& source, std::span<const runtime::Rect> mixed,
                   std::span<const runtime::Rect> solid, const Canvas& canvas);
    /// A copy of the picture at its fit, if the texture cache has or makes one; else the picture itself.
    Source sourceOf(const runtime::draw::Image& image);

    /// Paints the steps of the layer just begun straight onto the canvas, each picture changed `by`.
    void paintTinted(const Canvas& canvas, const runtime::ColourTransform& by);
    /// Paints a layer in which a few steps take something away through a layer only around those steps, and the
    /// rest straight onto the canvas.
    void paintSplit(const Canvas& canvas, const runtime::Rect& area);
    /// Paints the steps of the layer just begun from `straightFrom` straight onto the canvas in `split.rest`, and all
    /// of them through a layer in `split.reached`.
    void paintSplit(const Canvas& canvas, const Split& split, size_t straightFrom);
    /// Paints the planned night's layer just begun.
    void paintNight(const Canvas& canvas);
    void paintPatch(runtime::DrawList steps, const runtime::Rect& area, runtime::Blend blend, const Canvas& canvas);

    /// Selects the canvas to paint on.
    void select(const Canvas& canvas) { target_.select(canvas.target, canvas.clip); }
    /// Fills the area on the canvas, darkened where the canvas lies beneath a night.
    void fill(const runtime::Rect& area, SDL_Color colour, SDL_BlendMode mode, const Canvas& canvas);
    /// Shows the texture, or the part of it in `place`, in each quadrangle of the canvas, darkened where the canvas
    /// lies beneath a night. `toTexture` leads from there to the coordinates of that part, 0 to 1.
    void show(SDL_Texture* texture, const std::vector<Corners>& quadrangles, const runtime::Matrix& toTexture,
              double alpha, SDL_BlendMode mode, const Canvas& canvas, const runtime::Rect& place = GpuTarget::WHOLE);

    GpuTarget& target_;
    NightPainter& nightPainter_;
    TextureCache& textures_;
    TintedCopies& tinted_;
    Patches& patches_;
    Layers& layers_;
    bool splitsLayers_;
    const runtime::Rect screen_;
    const NightPlan& night_;
    StepWalk walk_;
};

}  // namespace desktop
