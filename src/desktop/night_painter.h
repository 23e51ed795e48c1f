#pragma once

#include <span>

#include "desktop/gpu_target.h"
#include "desktop/image_painter.h"
#include "desktop/lamp_boxes.h"
#include "desktop/night_plan.h"
#include "desktop/occlusion.h"

namespace desktop {

/// Paints a planned night's shade itself, only in its lamps' boxes: each box's picture into a texture of its own, and
/// then that onto the screen. What lies beneath the shade is darkened as it is shown (`NightShade`).
class NightPainter {
public:
    using Corners = GpuTarget::Corners;

    /// Whether the renderer blends as the light in the lamps' boxes needs.
    static bool canBrighten(SDL_Renderer& renderer);

    /// Both must outlive it.
    NightPainter(GpuTarget& target, LampBoxes& lampBoxes) : target_(target), lampBoxes_(lampBoxes) {}

    /// Finds or paints a texture for each of the night's lamps' boxes, before the frame: painting elsewhere during the
    /// frame would have the driver paint what it has of the frame first, and then go on. `steps` are the frame's, and
    /// their pictures are shown as the frame shows them.
    void prepareLampBoxes(const NightPlan& night, std::span<const runtime::draw::Step> steps, ImagePainter& images);
    /// Shows the lamps' boxes prepared for the night, whose band is the step `band`, onto the screen.
    void showLampBoxes(const NightPlan& night, std::span<const runtime::draw::Step> steps, size_t band,
                       const Occlusion& occlusion);

private:
    void paintLampBox(const LampBoxes::Box& box, ImagePainter& images);

    GpuTarget& target_;
    LampBoxes& lampBoxes_;
};

}  // namespace desktop
