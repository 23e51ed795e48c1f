#pragma once

#include <array>
#include <span>
#include <vector>

#include "desktop/batches.h"
#include "desktop/occlusion.h"
#include "desktop/screen_painter.h"
#include "desktop/split_area.h"
#include "desktop/textures.h"

namespace desktop {

/// Paints pictures and upright fills as triangles, and layers in textures. The little that blending cannot do well
/// (lines, slanted fills, colours pushed out of range) it has Cairo paint into patches.
class GpuPainter final : public ScreenPainter {
public:
    static bool canUse(SDL_Renderer& renderer);

    /// Without `splitsLayers` every layer is painted whole, and every picture from a texture of its own, smoothed
    /// and, unless it is opaque, blended: the plain way, by which the other is checked.
    explicit GpuPainter(SDL_Renderer& renderer, bool splitsLayers = true)
        : renderer_(renderer),
          textures_(renderer, TextureCache::BUDGET, splitsLayers ? TextureCache::SHEET : 0),
          splitsLayers_(splitsLayers),
          canBrighten_(canBrighten(renderer)),
          batches_(!splitsLayers) {}

    void paint(const runtime::DrawList& list, runtime::Colour background) override;
    void forget() override;

private:
    using Corners = std::array<runtime::Point, 4>;

    static constexpr runtime::Rect WHOLE{0, 0, 1, 1};

    /// What a frame paints into: the screen or a layer, and the part of it that is open.
    struct Canvas {
        SDL_Texture* target = nullptr;
        size_t depth = 0;  ///< of layers
        runtime::Rect clip;
    };

    struct Patch {
        runtime::DrawList steps;
        runtime::Rect area;
        Texture texture;
    };

    /// A night that lies evenly over the whole screen but where its lamps shine. What lies beneath it is painted
    /// darkened from the start, so that the night itself needs painting only around its lamps.
    struct Darkness {
        size_t step = SIZE_MAX;            ///< of the night: its layer, or a fill if it has no lamps
        Uint8 remains = 255;               ///< of each colour under the night, in 255ths
        std::vector<runtime::Rect> lamps;  ///< boxes around the patches of the lamps in view, whole beyond the screen
        std::vector<runtime::Rect> dark;
        std::vector<runtime::Rect> lit;  ///< the rest of the screen: the lamps' boxes within it
        /// Whether all beneath the night is darkened, `lit` being empty, and the boxes brighten it where the lamps
        /// shine: only for a night of black rubbed out, at most half as dark as black.
        bool brightens = false;
    };

    /// The night with the patches of its lamps, in one of their boxes. It is kept from frame to frame for as long as
    /// they lie alike in the box, which may have moved by whole pixels, or are a part of those it was painted with.
    struct LampBox {
        runtime::DrawList steps;  ///< of the night's layer that reach into the box painted, from its top left
        runtime::Point size;      ///< of the box painted
        Texture texture;
        runtime::Point room;     ///< of the texture, whose top left the box painted takes
        runtime::Point at;       ///< where the box of this frame lies in the one painted
        bool brightens = false;  ///< the light rather than the night: by how much what lies beneath is brightened
    };

    /// How many lamp boxes are kept while out of use, for a lamp that goes out of view often comes back soon.
    static constexpr size_t SPARE_LAMP_BOXES = 4;

    /// A picture as a layer that makes a silhouette of it shows it.
    struct Tinted {
        std::shared_ptr<const runtime::Picture> picture;
        unsigned version = 0;
        runtime::ColourTransform by;
        Texture texture;
    };

    static bool takesAway(const runtime::draw::Step& step);
    /// Whether the layer's steps could be painted straight onto what lies below, but where they take something away.
    static bool isSplittable(const runtime::draw::Layer& layer, std::span<const runtime::draw::Step> steps);

    // Layers that make silhouettes, in gpu_tint.cpp.
    /// Whether the layer makes a silhouette of its steps, which could be painted straight onto what lies below, each
    /// picture changed alone.
    bool isTintable(const runtime::draw::Layer& layer, std::span<const runtime::draw::Step> steps);
    /// Paints the steps of the layer just begun straight onto the canvas, changed `by`.
    void paintTinted(const Canvas& canvas, const runtime::ColourTransform& by);
    /// The picture as the layer being painted changes it, kept from the frame before if it was painted so then.
    SDL_Texture* tintedTexture(const std::shared_ptr<const runtime::Picture>& picture);

    // The night, in gpu_night.cpp, and its lamps' boxes, in gpu_lamps.cpp.
    Darkness findDarkness() const;
    SDL_Color darkened(SDL_Color colour) const;
    /// Whether what is painted now lies under the night.
    bool darkens() const;
    /// Paints the night's layer just begun.
    void paintNight(const Canvas& canvas);
    /// Where the patches of the night's steps from `first` to `end` show in the box on the screen.
    std::vector<Corners> shining(const runtime::Rect& box, size_t first, size_t end) const;
    /// Paints the night in each of the lamps' boxes, before the frame: painting elsewhere during the frame would
    /// have the driver paint what it has of the frame first, and then go on.
    void paintLampBoxes();
    /// The night as it lies in the box, of the night's steps from `first` to `end`.
    LampBox lampBox(const runtime::Rect& box, size_t first, size_t end);
    void paintLampBox(const LampBox& lamps);
    /// Whether the renderer blends as the light in the lamps' boxes needs.
    static bool canBrighten(SDL_Renderer& renderer);
    /// Keeps a few of the boxes out of use, those that may serve again first.
    void keepLampBoxes();
    /// Calls `use(part, lit)` with each part of the area on the screen, those in the lamps' boxes being lit and the
    /// rest in the dark.
    template <class Use>
    void eachPartUnder(const runtime::Rect& area, Use use) const;
    void fillDarkened(const runtime::Rect& area, SDL_Color colour, SDL_BlendMode mode);
    void showDarkened(SDL_Texture* texture, const std::vector<Corners>& quadrangles, const runtime::Matrix& toTexture,
                      double alpha, SDL_BlendMode mode, const runtime::Rect& place);

    /// Paints steps until an `End`, or the end of the list.
    void paintSteps(const Canvas& canvas);
    void paintStep(const runtime::draw::Image& image, const Canvas& canvas);
    void paintStep(const runtime::draw::Fill& fill, const Canvas& canvas);
    void paintStep(const runtime::draw::Stroke& stroke, const Canvas& canvas);
    void paintStep(const runtime::draw::Window& window, const Canvas& canvas);
    void paintStep(const runtime::draw::Layer& layer, const Canvas& canvas);
    void paintStep(const runtime::draw::End&, const Canvas&) {}

    /// What is worth painting of the step just taken.
    std::span<const runtime::Rect> visible() const { return occlusion_->visible(next_ - 1); }
    /// Those of the region being painted, if any.
    std::vector<runtime::Rect> pieces(std::span<const runtime::Rect> visible) const;
    /// Paints a layer in which a few steps take something away, such as a night with its lamps, through a layer only
    /// around those steps, and the rest straight onto the canvas.
    void paintSplit(const Canvas& canvas, const runtime::Rect& area);
    /// Paints the steps of the layer just begun from `straightFrom` straight onto the canvas in `split.rest`, and all
    /// of them through a layer in `split.reached`.
    void paintSplit(const Canvas& canvas, const Split& split, size_t straightFrom);
    /// Where the window or layer whose steps begin at `first` has its `End`.
    size_t groupEnd(size_t first) const;
    /// A box around each of the steps from `first` to `end` that take something away.
    std::vector<runtime::Rect> takenAway(size_t first, size_t end) const;
    TextureCache::Found textureOf(const runtime::draw::Image& image);
    /// Where the image's pixels are read from, and how.
    struct Source {
        TextureCache::Found found;
        runtime::Matrix toTexture;  ///< from the screen to the part of the texture, 0 to 1
        bool smooths = true;
    };
    /// A copy of the picture at its fit, if the texture cache has or makes one; else the picture itself.
    Source sourceOf(const runtime::draw::Image& image);
    /// Takes the steps up to and with the `End` of the window or layer just begun.
    std::span<const runtime::draw::Step> takeGroup();
    void paintPatch(runtime::DrawList steps, const runtime::Rect& area, runtime::Blend blend);
    SDL_Texture* layerAt(size_t depth);
    /// Draws the triangles waiting. Whatever else changes the renderer's state or paints comes after it.
    void drawBatches() { batches_.draw(renderer_); }

    /// Whether the texture is smoothed where it is drawn from now on.
    void smooth(SDL_Texture* texture, bool smooths);
    void select(const Canvas& canvas);
    /// The whole target, whatever part of it is open. Much quicker than a fill.
    void clear(SDL_Color colour);
    void fill(const runtime::Rect& area, SDL_Color colour, SDL_BlendMode mode);
    void fillRect(const runtime::Rect& area, SDL_Color colour, SDL_BlendMode mode);
    /// Shows the texture, or the part of it in `place`, in each quadrangle. `toTexture` leads from there to the
    /// coordinates of that part, 0 to 1.
    void show(SDL_Texture* texture, const std::vector<Corners>& quadrangles, const runtime::Matrix& toTexture,
              double alpha, SDL_BlendMode mode, const runtime::Rect& place = WHOLE);
    void draw(SDL_Texture* texture, const std::vector<Corners>& quadrangles, const runtime::Matrix& toTexture,
              double alpha, Uint8 remains, SDL_BlendMode mode, const runtime::Rect& place);

    SDL_Renderer& renderer_;
    TextureCache textures_;
    bool splitsLayers_;
    bool canBrighten_;
    runtime::Rect screen_;
    std::vector<Texture> layers_;  ///< as large as the screen, one for each depth
    std::vector<Patch> patches_;
    std::vector<Patch> oldPatches_;      ///< of the frame before: one that has not changed is not painted again
    std::vector<LampBox> lampBoxes_;     ///< one for each of the night's boxes, while a frame is painted
    std::vector<LampBox> oldLampBoxes_;  ///< of the frame before, and then those kept out of use
    std::vector<Tinted> tinted_;
    std::vector<Tinted> oldTinted_;  ///< of the frame before
    Batches batches_;

    // While a frame is painted.
    std::span<const runtime::draw::Step> steps_;
    size_t next_ = 0;
    const Occlusion* occlusion_ = nullptr;
    const std::vector<runtime::Rect>* region_ = nullptr;  ///< to which the pieces of images and fills are kept
    Darkness darkness_;
    std::vector<Corners> darkParts_;  ///< of a picture shown darkened, kept so as not to be made for each
    std::vector<Corners> litParts_;
    const runtime::ColourTransform* tint_ = nullptr;  ///< of the layer whose steps are painted straight
    size_t depth_ = 0;                                ///< of the canvas selected
    runtime::Rect clip_;
    SDL_BlendMode lastMode_ = SDL_BLENDMODE_INVALID;  ///< of the triangles drawn last
};

}  // namespace desktop
