/*
 * Keeps pictures in textures, small ones together on sheets and large ones on a sheet of their
 * own. A look-up finds or renews the picture's entry, gives it a slot if it has none, uploads the
 * pixels if they are out of date and returns where they lie. Entries point to their sheets, and
 * each sheet counts its pictures, so whatever ends one must also settle the other. `TextureMemory`
 * may drop a sheet whenever a texture is made, while `endFrame` removes entries whose picture is
 * gone and sheets left empty.
 */
#include "desktop/textures.h"

#include <algorithm>
#include <limits>
#include <tuple>
#include <utility>

#include "desktop/texture_uploads.h"
#include "runtime/pixel_grid.h"

namespace desktop {
namespace {

using runtime::Picture;

constexpr int MAX_REDUCTION = 32;

int largestSideOf(SDL_Renderer& renderer) {
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(&renderer, &info);
    // If SDL reports 0, or nothing at all, 2048 is taken.
    return std::max(2048, std::min(info.max_texture_width, info.max_texture_height));
}

}  // namespace

TextureCache::TextureCache(SDL_Renderer& renderer, TextureMemory& memory, int sheet)
    : renderer_(renderer), memory_(memory), sheetSide_(sheet), largestSide_(largestSideOf(renderer)) {
    // The memory keeps this address, so the cache must stay where it is.
    memory.add(*this);
}

// Doubles until the picture is neither shrunk too strongly nor too large for a texture. With a
// largest side of 2048, a picture 5000 wide needs at least 4, as 5000 is more than 4096 but not
// than 8192.
int TextureCache::reductionFor(const Picture& picture, double scale) const {
    int reduction = 1;
    while (reduction < MAX_REDUCTION && (scale * reduction < runtime::STRONG_SHRINKING ||
                                         std::max(picture.width(), picture.height()) > largestSide_ * reduction)) {
        reduction *= 2;
    }
    return reduction;
}

void TextureCache::Entry::releaseSlot() {
    if (sheet) sheet->release(slot);
    // Without this, a second call would count the picture off its sheet twice.
    sheet = nullptr;
}

template <class Key>
TextureCache::Entry& TextureCache::entryIn(std::map<Key, Entry>& entries, const Key& key,
                                           const std::shared_ptr<const Picture>& picture, bool outlined) {
    // A key not seen before gets an empty entry, whose picture counts as expired, so it is filled
    // in just below.
    Entry& entry = entries[key];
    if (entry.picture.expired()) {  // or another picture has had this address
        entry.releaseSlot();
        entry = {.picture = picture, .version = picture->version()};
    } else if (entry.version == picture->version()) {
        return entry;
    }
    entry.version = picture->version();
    // A picture that has only changed keeps its slot, and its new pixels go over the old.
    entry.uploaded = false;
    if (outlined) entry.silhouette = Silhouette(*picture);
    return entry;
}

void TextureCache::place(Entry& entry, SDL_Point size, bool atOwnSize) {
    if (!entry.sheet) {
        // Making a sheet may drop others, and with them the fitted entries that lie there. This
        // entry has no sheet yet, so it is not among those erased and the reference holds.
        std::tie(entry.sheet, entry.slot) = slotFor(size, atOwnSize);
        ++entry.sheet->pictures;
        entry.uploaded = false;
    }
    // Marked on each use, so that the memory does not drop the sheet during the frame being
    // painted.
    entry.sheet->lastFrame = memory_.frame();
}

TextureCache::Found TextureCache::foundIn(const Entry& entry, runtime::Point size) const {
    const SDL_Point sheet = entry.sheet->size;
    const SDL_Rect& slot = entry.slot;
    // The slot is given as fractions of the sheet: 512 of 2048 is 0.25.
    return {entry.sheet->texture.get(),
            {double(slot.x) / sheet.x, double(slot.y) / sheet.y, double(slot.w) / sheet.x, double(slot.h) / sheet.y},
            size};
}

const Silhouette& TextureCache::silhouetteOf(const std::shared_ptr<const Picture>& picture, double scale) {
    // Uses the same key as `find`, so both share one entry, but takes no slot. The silhouette is
    // of the whole picture, whatever the reduction.
    return entryIn(entries_, std::pair{picture.get(), reductionFor(*picture, scale)}, picture, true).silhouette;
}

TextureCache::Found TextureCache::find(const std::shared_ptr<const Picture>& picture, double scale) {
    const int reduction = reductionFor(*picture, scale);
    Entry& entry = entryIn(entries_, std::pair{picture.get(), reduction}, picture, true);
    const int width = (picture->width() + reduction - 1) / reduction;
    const int height = (picture->height() + reduction - 1) / reduction;
    place(entry, {width, height}, reduction == 1 && std::abs(scale - 1) < 1e-6);
    if (!entry.uploaded) {
        if (SDL_Texture* texture = entry.sheet->texture.get()) {
            uploadReduced(*picture, reduction, texture, entry.slot, entry.sheet->rooms.has_value());
        }
        // Set even if there is no texture, so the upload is not tried again until the picture
        // changes or gets another slot.
        entry.uploaded = true;
    }
    // Rounding up can make this larger than the picture: 5 pixels reduced by 4 take 2, which stand
    // for 8.
    return foundIn(entry, runtime::Point(width * reduction, height * reduction));
}

std::optional<TextureCache::Found> TextureCache::findFitted(const std::shared_ptr<const Picture>& picture,
                                                            const Fit& fit) {
    const bool stays = fits_.staysAt(picture, fit, memory_.frame());
    if (reductionFor(*picture, std::max(fit.scaleX, fit.scaleY)) != 1) return std::nullopt;
    const std::pair key{picture.get(), fit};
    const auto known = fitted_.find(key);
    // A copy that is up to date and still on a sheet is used even if the picture does not stay at
    // this fit. Only making or renewing one depends on `stays`.
    const bool made = known != fitted_.end() && known->second.uploaded && known->second.sheet &&
                      known->second.version == picture->version() && !known->second.picture.expired();
    if (!made && !stays) return std::nullopt;
    Entry& entry = made ? known->second : entryIn(fitted_, key, picture, false);
    entry.lastFrame = memory_.frame();
    const runtime::Point size = fittedSize({double(picture->width()), double(picture->height())}, fit);
    place(entry, {static_cast<int>(size.x), static_cast<int>(size.y)}, true);
    if (!entry.uploaded) {
        // Read pixel on pixel, it is never read beyond its edge.
        if (SDL_Texture* texture = entry.sheet->texture.get()) {
            uploadInto(fitted(*picture, fit), texture, entry.slot, false);
        }
        entry.uploaded = true;
    }
    return foundIn(entry, size);
}

void TextureCache::Sheet::release(const SDL_Rect& slot) {
    --pictures;
    // Gives back the slot with its border, undoing what `slotAt` took off: a slot of 512 at 10
    // returns a room of 514 at 9.
    if (rooms) rooms->release({slot.x - 1, slot.y - 1, slot.w + 2, slot.h + 2});
}

std::pair<TextureCache::Sheet*, SDL_Rect> TextureCache::slotFor(SDL_Point size, bool atOwnSize) {
    // With a pixel of border all around, and at least four to a sheet.
    const SDL_Point room{size.x + 2, size.y + 2};
    if (room.x <= sheetSide_ / 2 && room.y <= sheetSide_ / 2) {
        const auto slotAt = [&](Sheet* sheet, SDL_Point at) {
            return std::pair{sheet, SDL_Rect{at.x + 1, at.y + 1, size.x, size.y}};
        };
        for (Sheet& sheet : sheets_) {
            // A sheet without rooms belongs to a single picture. The others take either pictures
            // shown at their own size or scaled ones, not both.
            if (!sheet.rooms || sheet.atOwnSize != atOwnSize) continue;
            if (const std::optional<SDL_Point> at = sheet.rooms->take(room)) return slotAt(&sheet, *at);
        }
        const SDL_Point side{sideFitting(room.x), sideFitting(room.y)};
        // The texture is made before the sheet joins the list, so making room for it cannot drop
        // this very sheet.
        Sheet& sheet =
            sheets_.emplace_back(Sheet{.texture = memory_.make(renderer_, side.x, side.y, SDL_TEXTUREACCESS_STATIC),
                                       .size = side,
                                       .rooms = Rooms(side),
                                       .atOwnSize = atOwnSize,
                                       .lastFrame = memory_.frame()});
        return slotAt(&sheet, *sheet.rooms->take(room));
    }
    // Without rooms there is no border either, and `find` goes by that when it uploads.
    Sheet& own =
        sheets_.emplace_back(Sheet{.texture = memory_.make(renderer_, size.x, size.y, SDL_TEXTUREACCESS_STATIC),
                                   .size = size,
                                   .lastFrame = memory_.frame()});
    return {&own, {0, 0, size.x, size.y}};
}

int TextureCache::sideFitting(int room) const {
    // Pictures often come in sets of one size, as tiles do. Four tiles of 512 with their borders would not quite fit
    // a side of 2048, and would leave a quarter of it empty.
    constexpr int MOST_LARGER = 8;  // the side may be an eighth larger
    // The least multiple of the room that reaches the usual side. A room of 514 gives 2056, within
    // the 2304 allowed; one of 1000 gives 3000, too large, so the side stays 2048.
    const int fitting = (sheetSide_ + room - 1) / room * room;
    return fitting <= sheetSide_ + sheetSide_ / MOST_LARGER && fitting <= largestSide_ ? fitting : sheetSide_;
}

void TextureCache::dropSheet(const Sheet* sheet) {
    // A picture keeps its silhouette, and is put into a texture again when it is shown.
    for (auto& [key, entry] : entries_) {
        if (entry.sheet == sheet) entry.sheet = nullptr;
    }
    // Fitted copies have no silhouette worth keeping, so their entries go altogether. Both maps
    // are seen to before the sheet is destroyed, lest an entry point to it afterwards.
    std::erase_if(fitted_, [&](const auto& entry) { return entry.second.sheet == sheet; });
    sheets_.remove_if([&](const Sheet& each) { return &each == sheet; });
}

void TextureCache::endFrame() {
    const auto releasedIf = [](const Entry& entry, bool done) {
        if (done && entry.sheet) entry.sheet->release(entry.slot);
        return done;
    };
    // Slots are released first, as the loop below finds empty sheets by their count of pictures.
    std::erase_if(entries_,
                  [&](const auto& entry) { return releasedIf(entry.second, entry.second.picture.expired()); });
    std::erase_if(fitted_, [&](const auto& entry) {
        const Entry& copy = entry.second;
        return releasedIf(copy, copy.picture.expired() || copy.lastFrame + FITTED_FRAMES < memory_.frame());
    });
    fits_.forgetGone();
    for (auto sheet = sheets_.begin(); sheet != sheets_.end();) {
        const Sheet* empty = sheet->pictures == 0 ? &*sheet : nullptr;
        // Steps on before the sheet is dropped, which would leave the iterator invalid.
        ++sheet;
        if (empty) dropSheet(empty);
    }
}

std::optional<std::uint64_t> TextureCache::oldest() const {
    if (sheets_.empty()) return std::nullopt;
    // This may be the current frame, which `TextureMemory::makeRoom` then passes over.
    return std::ranges::min_element(sheets_, {}, &Sheet::lastFrame)->lastFrame;
}

void TextureCache::dropOldest() {
    if (!sheets_.empty()) dropSheet(&*std::ranges::min_element(sheets_, {}, &Sheet::lastFrame));
}

void TextureCache::clear() {
    // No slot is released one by one, since the sheets go as well.
    entries_.clear();
    fitted_.clear();
    fits_.clear();
    sheets_.clear();
}

size_t TextureCache::bytes() const {
    size_t sum = 0;
    for (const Sheet& sheet : sheets_) sum += sheet.bytes();
    return sum;
}

}  // namespace desktop
