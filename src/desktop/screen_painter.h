#pragma once

#include <memory>

#include "runtime/draw_list.h"

struct SDL_Renderer;

namespace desktop {

/// Paints draw lists through an SDL renderer, which must outlive it.
class ScreenPainter {
public:
    /// Paints on the GPU where the renderer can blend premultiplied pixels. On any other, such as SDL's software
    /// renderer, it paints with Cairo and shows the result.
    static std::unique_ptr<ScreenPainter> create(SDL_Renderer& renderer);
    /// Asks that the windows opened from now on have no depth buffer, which no painter uses: without one, a software
    /// driver paints a frame of the game about an eighth quicker. Between starting SDL's video and opening a window.
    static void leaveOutDepth();

    virtual ~ScreenPainter() = default;

    /// Fills the renderer's whole output with the opaque `background` and paints over it. The caller presents the
    /// frame.
    virtual void paint(const runtime::DrawList& list, runtime::Colour background = {}) = 0;
    /// Drops every texture: for when the renderer has been reset, or the memory is wanted.
    virtual void forget() = 0;
};

}  // namespace desktop
