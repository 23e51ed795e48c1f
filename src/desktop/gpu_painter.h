#pragma once

#include <array>
#include <span>
#include <vector>

#include "desktop/batches.h"
#include "desktop/lamp_boxes.h"
#include "desktop/layers.h"
#include "desktop/night_plan.h"
#include "desktop/occlusion.h"
#include "desktop/patches.h"
#include "desktop/screen_painter.h"
#include "desktop/split_area.h"
#include "desktop/texture_memory.h"
#include "desktop/textures.h"
#include "desktop/tinted_copies.h"

namespace desktop {

/// Paints pictures and upright fills as triangles, and layers in textures. The little that blending cannot do well
/// (lines, slanted fills, colours pushed out of range) it has Cairo paint into patches.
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
    using Corners = std::array<runtime::Point, 4>;

    static constexpr runtime::Rect WHOLE{0, 0, 1, 1};

    /// What steps paint into: the screen or a layer, and the part of it that is open.
    struct Canvas {
        SDL_Texture* target = nullptr;
        size_t depth = 0;  ///< of layers
        runtime::Rect clip;
        const std::vector<runtime::Rect>* region = nullptr;  ///< to which the pieces of images and fills are kept
        const NightPlan* beneath = nullptr;  ///< the planned night that lies over it, as which all on it is darkened
    };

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

    /// Whether the layer makes a silhouette of its steps, which could be painted straight onto what lies below, each
    /// picture changed alone.
    bool isTintable(const runtime::draw::Layer& layer, std::span<const runtime::draw::Step> steps) const;
    /// Paints the steps of the layer just begun straight onto the canvas, each picture changed `by`.
    void paintTinted(const Canvas& canvas, const runtime::ColourTransform& by);

    /// Paints a layer in which a few steps take something away through a layer only around those steps, and the
    /// rest straight onto the canvas.
    void paintSplit(const Canvas& canvas, const runtime::Rect& area);
    /// Paints the steps of the layer just begun from `straightFrom` straight onto the canvas in `split.rest`, and all
    /// of them through a layer in `split.reached`.
    void paintSplit(const Canvas& canvas, const Split& split, size_t straightFrom);
    /// A box around each of the steps from `first` to `end` that take something away.
    std::vector<runtime::Rect> takenAway(size_t first, size_t end) const;
    /// Takes the steps up to and with the `End` of the window or layer just begun.
    std::span<const runtime::draw::Step> takeGroup();
    void paintPatch(runtime::DrawList steps, const runtime::Rect& area, runtime::Blend blend, const Canvas& canvas);

    // The planned night, in gpu_night.cpp.
    /// Paints the planned night's layer just begun.
    void paintNight(const Canvas& canvas);
    /// Finds or paints a texture for each of the planned night's lamps' boxes, before the frame: painting elsewhere
    /// during the frame would have the driver paint what it has of the frame first, and then go on.
    void prepareLampBoxes();
    void paintLampBox(const LampBoxes::Box& box);
    /// Whether the renderer blends as the light in the lamps' boxes needs.
    static bool canBrighten(SDL_Renderer& renderer);
    void fillDarkened(const runtime::Rect& area, SDL_Color colour, SDL_BlendMode mode, const NightPlan& night);
    /// Shows as `show` does on a canvas beneath a night, cut along the lamps' boxes that the quadrangles meet.
    void showDarkened(SDL_Texture* texture, const std::vector<Corners>& quadrangles, const runtime::Matrix& toTexture,
                      double alpha, SDL_BlendMode mode, const Canvas& canvas, const runtime::Rect& place);

    /// What is worth painting of the step just taken.
    std::span<const runtime::Rect> visible() const { return occlusion_->visible(next_ - 1); }
    /// Those of the canvas's region, if it has one.
    static std::vector<runtime::Rect> pieces(std::span<const runtime::Rect> visible, const Canvas& canvas);
    /// Draws the triangles waiting. Whatever else changes the renderer's state or paints comes after it.
    void drawBatches() { batches_.draw(renderer_); }

    /// Whether the texture is smoothed where it is drawn from now on.
    void smooth(SDL_Texture* texture, bool smooths);
    void select(const Canvas& canvas);
    /// The whole target, whatever part of it is open. Much quicker than a fill.
    void clear(SDL_Color colour);
    /// Fills the area on the canvas, darkened where the canvas lies beneath a night.
    void fill(const runtime::Rect& area, SDL_Color colour, SDL_BlendMode mode, const Canvas& canvas);
    void fillRect(const runtime::Rect& area, SDL_Color colour, SDL_BlendMode mode);
    /// Shows the texture, or the part of it in `place`, in each quadrangle of the canvas, darkened where the canvas
    /// lies beneath a night. `toTexture` leads from there to the coordinates of that part, 0 to 1.
    void show(SDL_Texture* texture, const std::vector<Corners>& quadrangles, const runtime::Matrix& toTexture,
              double alpha, SDL_BlendMode mode, const Canvas& canvas, const runtime::Rect& place = WHOLE);
    void draw(SDL_Texture* texture, const std::vector<Corners>& quadrangles, const runtime::Matrix& toTexture,
              double alpha, Uint8 remains, SDL_BlendMode mode, const runtime::Rect& place);

    SDL_Renderer& renderer_;
    TextureMemory memory_;  // before all that it counts
    TextureCache textures_;
    TintedCopies tinted_;
    LampBoxes lampBoxes_;
    Patches patches_;
    Layers layers_;
    bool splitsLayers_;
    bool canBrighten_;
    Batches batches_;
    runtime::Rect screen_;
    Night lastNight_ = Night::None;
    std::string slowBecause_;  ///< why the last shade that could not be planned was not, told once

    // While a frame is painted.
    std::span<const runtime::draw::Step> steps_;
    size_t next_ = 0;
    const Occlusion* occlusion_ = nullptr;
    NightPlan night_;
    std::vector<Corners> darkParts_;  ///< of a picture shown darkened, kept so as not to be made for each
    std::vector<Corners> litParts_;
    SDL_BlendMode lastMode_ = SDL_BLENDMODE_INVALID;  ///< of the triangles drawn last
};

}  // namespace desktop
