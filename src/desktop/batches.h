#pragma once

#include <span>
#include <vector>

#include "desktop/sdl.h"
#include "runtime/geometry.h"

namespace desktop {

/// Triangles waiting to be drawn, in batches of one texture and one blending. Triangles join an earlier batch of their
/// kind if none of the batches after it overlap them: the same pixels come out with fewer changes of the driver's
/// state, each of which costs a software driver a copy of its whole state.
class Batches {
public:
    struct Batch {
        SDL_Texture* texture = nullptr;
        SDL_BlendMode mode = SDL_BLENDMODE_NONE;
        std::vector<SDL_Vertex> vertices;
        std::vector<runtime::Rect> reach;  ///< a box around each quadrangle
        runtime::Rect box;                 ///< around them all
    };

    /// `inOrder`, each batch takes only what comes straight after it: the plain way, by which the other is checked.
    explicit Batches(bool inOrder = false) : inOrder_(inOrder) {}

    /// `reach` holds a box around each quadrangle that the triangles make up.
    void add(SDL_Texture* texture, SDL_BlendMode mode, std::vector<SDL_Vertex> vertices,
             std::vector<runtime::Rect> reach);
    /// Draws the batches waiting, in their order, and lets them go.
    void draw(SDL_Renderer& renderer);
    std::span<const Batch> waiting() const { return batches_; }

private:
    /// Looking further back finds few more.
    static constexpr std::ptrdiff_t LOOK_BACK = 16;

    bool inOrder_;
    std::vector<Batch> batches_;
};

}  // namespace desktop
