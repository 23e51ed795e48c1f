#pragma once

#include <list>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "desktop/fit_history.h"
#include "desktop/fitting.h"
#include "desktop/rooms.h"
#include "desktop/sdl.h"
#include "desktop/silhouette.h"
#include "desktop/texture_memory.h"

namespace desktop {

/// The textures of the pictures that were painted lately. Pictures of moderate size share large textures, so that
/// one after the other they are drawn in one go: for a driver, each change of texture is dear.
class TextureCache final : public TextureMemory::Keeper {
public:
    /// A copy of a picture at a fit is let go after so many frames unused: about ten seconds. Things that come and go
    /// at the same places, or at a few places in turn, find their copies again.
    static constexpr std::uint64_t FITTED_FRAMES = 600;
    /// The side of a shared texture, about.
    static constexpr int SHEET = 2048;

    struct Found {
        SDL_Texture* texture = nullptr;
        runtime::Rect place;  ///< of the picture in the texture, whose sides are 1
        runtime::Point size;  ///< in the picture's pixels
    };

    /// Its textures count in `memory`, which must outlive it.
    TextureCache(SDL_Renderer& renderer, TextureMemory& memory, int sheet = SHEET);

    /// A texture for showing the picture at `scale`: a reduced one if the picture shrinks strongly.
    Found find(const std::shared_ptr<const runtime::Picture>& picture, double scale);
    /// Where the picture shown at `scale` is clear or solid, known without putting it into a texture.
    const Silhouette& silhouetteOf(const std::shared_ptr<const runtime::Picture>& picture, double scale);
    /// A texture that holds the picture as smoothing reads it at the fit, to be read pixel on pixel (`size` is then
    /// the copy's). None if the picture at that scale is shown reduced, or if there is no copy yet and the picture has
    /// not stayed at the fit: a picture that moves by parts of a pixel would need a copy for each frame.
    std::optional<Found> findFitted(const std::shared_ptr<const runtime::Picture>& picture, const Fit& fit);
    /// Whether the picture shown at `scale` is kept at its own size, not reduced.
    bool keepsWhole(const runtime::Picture& picture, double scale) const { return reductionFor(picture, scale) == 1; }
    /// Drops the textures of pictures that are gone, and the copies unused for long.
    void endFrame();
    void clear();
    size_t bytes() const override;
    /// Of the texture used longest ago.
    std::optional<std::uint64_t> oldest() const override;
    void dropOldest() override;

private:
    /// A texture that holds one picture, or several side by side.
    struct Sheet {
        Texture texture;
        SDL_Point size{};
        std::optional<Rooms> rooms;  ///< if it is shared
        bool atOwnSize = false;
        int pictures = 0;
        std::uint64_t lastFrame = 0;

        size_t bytes() const { return textureBytes(size.x, size.y); }
        void release(const SDL_Rect& slot);
    };

    struct Entry {
        std::weak_ptr<const runtime::Picture> picture;
        unsigned version = 0;
        Sheet* sheet = nullptr;       ///< none while only the silhouette is known
        SDL_Rect slot{};              ///< the picture's pixels in the sheet
        bool uploaded = false;        ///< of this version
        std::uint64_t lastFrame = 0;  ///< that showed a copy
        Silhouette silhouette;        ///< not of copies at a fit

        void releaseSlot();
    };

    /// The reduction by which the picture is kept for showing at `scale`.
    int reductionFor(const runtime::Picture& picture, double scale) const;
    /// That of the picture, made anew if it is another picture or has changed, with the silhouette if `outlined`.
    template <class Key>
    static Entry& entryIn(std::map<Key, Entry>& entries, const Key& key,
                          const std::shared_ptr<const runtime::Picture>& picture, bool outlined);
    /// Puts the entry in a slot of `size`, unless it has one, and marks its sheet as used.
    void place(Entry& entry, SDL_Point size, bool atOwnSize);
    Found foundIn(const Entry& entry, runtime::Point size) const;

    /// A slot for `size` pixels, in a sheet of its own if it is large. Pictures shown at their own size may lie pixel
    /// on pixel and then be read without smoothing, which is set for a whole texture: they keep to sheets of their own.
    std::pair<Sheet*, SDL_Rect> slotFor(SDL_Point size, bool atOwnSize);
    /// The side of a new sheet, which holds a whole number of `room` if it need be only a little larger for it.
    int sideFitting(int room) const;
    void dropSheet(const Sheet* sheet);

    SDL_Renderer& renderer_;
    TextureMemory& memory_;
    int sheetSide_;
    int largestSide_;
    std::list<Sheet> sheets_;
    std::map<std::pair<const runtime::Picture*, int>, Entry> entries_;  ///< by picture and reduction
    std::map<std::pair<const runtime::Picture*, Fit>, Entry> fitted_;
    FitHistory fits_;
};

}  // namespace desktop
