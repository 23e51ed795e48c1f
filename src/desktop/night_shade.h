#pragma once

#include <vector>

#include "desktop/gpu_target.h"
#include "desktop/night_plan.h"

namespace desktop {

/// Fills and shows beneath a planned night, each part darkened where the night lies over it, as if by the night
/// itself.
class NightShade {
public:
    using Corners = GpuTarget::Corners;

    /// It must outlive the shade.
    explicit NightShade(GpuTarget& target) : target_(target) {}

    /// Fills the area beneath the night.
    void fill(const runtime::Rect& area, SDL_Color colour, SDL_BlendMode mode, const NightPlan& night);
    /// Shows as `GpuTarget::draw` does beneath the night, within `clip`, cut along the lamps' boxes that the
    /// quadrangles meet.
    void show(SDL_Texture* texture, const std::vector<Corners>& quadrangles, const runtime::Matrix& toTexture,
              double alpha, SDL_BlendMode mode, const NightPlan& night, const runtime::Rect& clip,
              const runtime::Rect& place);

private:
    GpuTarget& target_;
    std::vector<Corners> darkParts_;  ///< of a picture shown darkened, kept so as not to be made for each
    std::vector<Corners> litParts_;
};

}  // namespace desktop
