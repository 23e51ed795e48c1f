#pragma once

#include <span>
#include <vector>

#include "desktop/canvas.h"
#include "desktop/gpu_target.h"
#include "desktop/image_painter.h"
#include "desktop/layers.h"
#include "desktop/night_painter.h"
#include "desktop/night_plan.h"
#include "desktop/night_shade.h"
#include "desktop/patches.h"
#include "desktop/split_area.h"
#include "desktop/step_walk.h"
#include "desktop/textures.h"
#include "desktop/tinted_copies.h"

namespace desktop {

/// Paints one frame's steps, each on the canvas that its windows and layers make: its pictures and fills through the
/// image painter, its layers straight, tinted, in part or whole, and its night with the night painter.
class FramePainter {
public:
    /// What a frame is painted with, kept from frame to frame.
    struct Tools {
        GpuTarget& target;
        NightShade& shade;
        NightPainter& night;
        TextureCache& textures;
        TintedCopies& tinted;
        Patches& patches;
        Layers& layers;
        /// Without it every layer is painted whole, and every picture shown the plain way (`ImagePainter`), by which
        /// the other is checked.
        bool splitsLayers = true;
    };

    /// The steps, their occlusion and the night planned for them must outlive it.
    FramePainter(const Tools& tools, std::span<const runtime::draw::Step> steps, const Occlusion& occlusion,
                 const NightPlan& night);

    /// Paints the frame over an opaque `background` onto the selected target, which is the screen.
    void paint(SDL_Color background);

private:
    using Corners = GpuTarget::Corners;

    /// Paints steps until an `End`, or `end`.
    void paintSteps(const Canvas& canvas, size_t end = SIZE_MAX);
    void paintStep(const runtime::draw::Image& image, const Canvas& canvas);
    void paintStep(const runtime::draw::Fill& fill, const Canvas& canvas);
    void paintStep(const runtime::draw::Stroke& stroke, const Canvas& canvas);
    void paintStep(const runtime::draw::Window& window, const Canvas& canvas);
    void paintStep(const runtime::draw::Layer& layer, const Canvas& canvas);
    void paintStep(const runtime::draw::End&, const Canvas&) {}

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

    GpuTarget& target_;
    ImagePainter images_;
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
