#pragma once

#include <string>

#include "desktop/gpu_target.h"
#include "desktop/lamp_boxes.h"
#include "desktop/layers.h"
#include "desktop/night_painter.h"
#include "desktop/night_shade.h"
#include "desktop/patches.h"
#include "desktop/screen_painter.h"
#include "desktop/texture_memory.h"
#include "desktop/textures.h"
#include "desktop/tinted_copies.h"

namespace desktop {

/// Paints pictures and upright fills as triangles, and layers in textures. The little that blending cannot do well
/// (lines, slanted fills, colours pushed out of range) it has Cairo paint into patches. It keeps the textures from
/// frame to frame, within one budget, and has a `FramePainter` paint each frame.
class GpuPainter final : public ScreenPainter {
public:
    static bool canUse(SDL_Renderer& renderer);

    /// Without `splitsLayers` every layer is painted whole, and every picture from a texture of its own, smoothed
    /// and, unless it is opaque, blended: the plain way, by which the other is checked.
    explicit GpuPainter(SDL_Renderer& renderer, bool splitsLayers = true);

    void paint(const runtime::DrawList& list, runtime::Colour background) override;
    void forget() override;

    /// How the last frame painted its night.
    enum class Night {
        None,        ///< it had no shade
        Darkened,    ///< beneath the shade darkened, and the shade only in its lamps' boxes
        Brightened,  ///< all beneath the shade darkened, and brightened in its lamps' boxes
        AsLayer,     ///< the shade as any other layer
    };
    Night lastNight() const { return lastNight_; }
    /// The most bytes of textures held at once, all that the painter keeps counted.
    size_t mostTextureBytes() const { return memory_.most(); }

private:
    /// Plans the night of the steps, and tells once why a shade that they declare cannot be painted the quick way.
    NightPlan planFor(std::span<const runtime::draw::Step> steps, const runtime::Rect& screen);

    TextureMemory memory_;  // before all that it counts
    TextureCache textures_;
    TintedCopies tinted_;
    LampBoxes lampBoxes_;
    Patches patches_;
    Layers layers_;
    GpuTarget target_;
    NightShade shade_;
    NightPainter night_;
    bool splitsLayers_;
    bool canBrighten_;
    Night lastNight_ = Night::None;
    std::string slowBecause_;  ///< why the last shade that could not be planned was not, told once
};

}  // namespace desktop
