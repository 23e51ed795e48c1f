#pragma once

#include <array>
#include <vector>

#include "desktop/batches.h"
#include "desktop/sdl.h"
#include "runtime/geometry.h"

namespace desktop {

/// Draws onto the renderer's target: fills at once, and textures as triangles held back in batches. Whatever else
/// changes the renderer's state or paints first draws the triangles waiting.
class GpuTarget {
public:
    using Corners = std::array<runtime::Point, 4>;

    static constexpr runtime::Rect WHOLE{0, 0, 1, 1};

    /// Without `inOrder`, triangles may join an earlier batch of their kind (`Batches`).
    GpuTarget(SDL_Renderer& renderer, bool inOrder) : renderer_(renderer), batches_(inOrder) {}

    SDL_Renderer& renderer() { return renderer_; }
    /// Begins a frame on the renderer's output as it now is, and gives the screen.
    const runtime::Rect& beginFrame();
    const runtime::Rect& screen() const { return screen_; }

    /// Draws onto `target`, the screen if null, within `clip`.
    void select(SDL_Texture* target, const runtime::Rect& clip);
    /// Whether the texture is smoothed where it is drawn from now on.
    void smooth(SDL_Texture* texture, bool smooths);
    /// The whole target, whatever part of it is open. Much quicker than a fill.
    void clear(SDL_Color colour);
    void fillRect(const runtime::Rect& area, SDL_Color colour, SDL_BlendMode mode);
    /// Draws the texture, or the part of it in `place`, in each quadrangle, its colour times `remains` / 255.
    /// `toTexture` leads from there to the coordinates of that part, 0 to 1.
    void draw(SDL_Texture* texture, const std::vector<Corners>& quadrangles, const runtime::Matrix& toTexture,
              double alpha, Uint8 remains, SDL_BlendMode mode, const runtime::Rect& place = WHOLE);
    /// Draws the triangles waiting.
    void flush() { batches_.draw(renderer_); }
    /// The blending of the triangles drawn last.
    SDL_BlendMode lastMode() const { return lastMode_; }

private:
    SDL_Renderer& renderer_;
    Batches batches_;
    runtime::Rect screen_;
    SDL_BlendMode lastMode_ = SDL_BLENDMODE_INVALID;
};

}  // namespace desktop
