#pragma once

#include <list>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "desktop/rooms.h"
#include "desktop/sdl.h"
#include "desktop/silhouette.h"

namespace desktop {

using Texture = Handle<SDL_Texture, SDL_DestroyTexture>;

/// A smoothed ARGB texture, or null if the renderer cannot make it.
Texture makeTexture(SDL_Renderer& renderer, int width, int height, SDL_TextureAccess access);
/// Puts the picture's pixels into a texture of its size.
void upload(const runtime::Picture& picture, SDL_Texture* texture);

/// The textures of the pictures that were painted lately. Pictures of moderate size share large textures, so that
/// one after the other they are drawn in one go: for a driver, each change of texture is dear.
class TextureCache {
public:
    /// In bytes. The pictures of a single frame may go beyond it.
    static constexpr size_t BUDGET = 128 << 20;
    /// The side of a shared texture, about.
    static constexpr int SHEET = 2048;

    struct Found {
        SDL_Texture* texture = nullptr;
        runtime::Rect place;  ///< of the picture in the texture, whose sides are 1
        runtime::Point size;  ///< in the picture's pixels
        const Silhouette& silhouette;
    };

    explicit TextureCache(SDL_Renderer& renderer, size_t budget = BUDGET, int sheet = SHEET);

    /// A texture for showing the picture at `scale`: a reduced one if the picture shrinks strongly.
    Found find(const std::shared_ptr<const runtime::Picture>& picture, double scale);
    /// Drops the textures of pictures that are gone, and the longest unused of those beyond the budget.
    void endFrame();
    void clear();
    size_t bytes() const;

private:
    /// A texture that holds one picture, or several side by side.
    struct Sheet {
        Texture texture;
        SDL_Point size{};
        std::optional<Rooms> rooms;  ///< if it is shared
        bool atOwnSize = false;
        int pictures = 0;
        std::uint64_t lastFrame = 0;

        size_t bytes() const { return size_t{4} * size.x * size.y; }
        void release(const SDL_Rect& slot);
    };

    struct Entry {
        std::weak_ptr<const runtime::Picture> picture;
        unsigned version = 0;
        Sheet* sheet = nullptr;
        SDL_Rect slot{};  ///< the picture's pixels in the sheet
        Silhouette silhouette;
    };

    /// A slot for `size` pixels, in a sheet of its own if it is large. Pictures shown at their own size may lie pixel
    /// on pixel and then be read without smoothing, which is set for a whole texture: they keep to sheets of their own.
    std::pair<Sheet*, SDL_Rect> slotFor(SDL_Point size, bool atOwnSize);
    /// The side of a new sheet, which holds a whole number of `room` if it need be only a little larger for it.
    int sideFitting(int room) const;
    void dropSheet(const Sheet* sheet);

    SDL_Renderer& renderer_;
    size_t budget_;
    int sheetSide_;
    int largestSide_;
    std::uint64_t frame_ = 0;
    std::list<Sheet> sheets_;
    std::map<std::pair<const runtime::Picture*, int>, Entry> entries_;  ///< by picture and reduction
};

}  // namespace desktop
