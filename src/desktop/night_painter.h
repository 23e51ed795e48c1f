#pragma once

#include <functional>
#include <span>
#include <vector>

#include "desktop/canvas.h"
#include "desktop/gpu_target.h"
#include "desktop/lamp_boxes.h"
#include "desktop/night_plan.h"
#include "desktop/occlusion.h"

namespace desktop {

/// Paints a planned night: fills and textures beneath it darkened as the night leaves them, and the night itself
/// only in its lamps' boxes, each painted into a texture of its own.
class NightPainter {
public:
    using Corners = GpuTarget::Corners;
    /// Shows the picture on the canvas within `place`, as the painter shows every picture.
    using ShowImage = std::function<void(const runtime::draw::Image&, const runtime::Rect& place, const Canvas&)>;

    /// Whether the renderer blends as the light in the lamps' boxes needs.
    static bool canBrighten(SDL_Renderer& renderer);

    /// Both must outlive it.
    NightPainter(GpuTarget& target, LampBoxes& lampBoxes) : target_(target), lampBoxes_(lampBoxes) {}

    /// Finds or paints a texture for each of the night's lamps' boxes, before the frame: painting elsewhere during the
    /// frame would have the driver paint what it has of the frame first, and then go on. `steps` are the frame's.
    void prepareLampBoxes(const NightPlan& night, std::span<const runtime::draw::Step> steps, const ShowImage& show);
    /// Shows the lamps' boxes prepared for the night, whose band is the step `band`, onto the screen.
    void showLampBoxes(const NightPlan& night, std::span<const runtime::draw::Step> steps, size_t band,
                       const Occlusion& occlusion);

    /// Fills the area beneath the night, darkened where the night lies over it.
    void fill(const runtime::Rect& area, SDL_Color colour, SDL_BlendMode mode, const NightPlan& night);
    /// Shows as `GpuTarget::draw` does beneath the night, within `clip`, cut along the lamps' boxes that the
    /// quadrangles meet.
    void show(SDL_Texture* texture, const std::vector<Corners>& quadrangles, const runtime::Matrix& toTexture,
              double alpha, SDL_BlendMode mode, const NightPlan& night, const runtime::Rect& clip,
              const runtime::Rect& place);

private:
    void paintLampBox(const LampBoxes::Box& box, const ShowImage& show);

    GpuTarget& target_;
    LampBoxes& lampBoxes_;
    std::vector<Corners> darkParts_;  ///< of a picture shown darkened, kept so as not to be made for each
    std::vector<Corners> litParts_;
};

}  // namespace desktop
