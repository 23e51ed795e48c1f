#pragma once

#include <span>
#include <vector>

#include "desktop/canvas.h"
#include "desktop/gpu_target.h"
#include "desktop/night_shade.h"
#include "desktop/textures.h"
#include "runtime/draw_list.h"

namespace desktop {

/// Shows pictures and fills on a canvas, the one way in which a frame shows them: each picture from a copy at its fit
/// if there is one, and else from its texture, copied where it hides what lies beneath and blended elsewhere, and
/// darkened where the canvas lies beneath a night.
class ImagePainter {
public:
    using Corners = GpuTarget::Corners;

    /// Where an image's pixels are read from, and how.
    struct Source {
        TextureCache::Found found;
        runtime::Matrix toTexture;  ///< from the screen to the part of the texture, 0 to 1
        bool smooths = true;
    };

    /// All must outlive it. Without `splitsLayers` every picture is shown from a texture of its own, smoothed and,
    /// unless it is opaque, blended: the plain way, by which the other is checked.
    ImagePainter(GpuTarget& target, NightShade& shade, TextureCache& textures, bool splitsLayers)
        : target_(target), shade_(shade), textures_(textures), splitsLayers_(splitsLayers) {}

    /// A copy of the picture at its fit, if the texture cache has or makes one; else the picture itself.
    Source sourceOf(const runtime::draw::Image& image);
    /// Shows the image from `source` where it is `mixed` with what lies beneath and where it hides that, `solid`.
    void showImage(const runtime::draw::Image& image, const Source& source, std::span<const runtime::Rect> mixed,
                   std::span<const runtime::Rect> solid, const Canvas& canvas);
    void showImage(const runtime::draw::Image& image, std::span<const runtime::Rect> mixed,
                   std::span<const runtime::Rect> solid, const Canvas& canvas) {
        showImage(image, sourceOf(image), mixed, solid, canvas);
    }
    /// Fills the upright step where it is `mixed` and `solid`.
    void showFill(const runtime::draw::Fill& step, std::span<const runtime::Rect> mixed,
                  std::span<const runtime::Rect> solid, const Canvas& canvas);
    /// Fills the area.
    void fill(const runtime::Rect& area, SDL_Color colour, SDL_BlendMode mode, const Canvas& canvas);
    /// Shows the texture, or the part of it in `place`, in each quadrangle. `toTexture` leads from there to the
    /// coordinates of that part, 0 to 1.
    void show(SDL_Texture* texture, const std::vector<Corners>& quadrangles, const runtime::Matrix& toTexture,
              double alpha, SDL_BlendMode mode, const Canvas& canvas, const runtime::Rect& place = GpuTarget::WHOLE);

private:
    GpuTarget& target_;
    NightShade& shade_;
    TextureCache& textures_;
    bool splitsLayers_;
};

}  // namespace desktop
