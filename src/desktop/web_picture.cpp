/*
 * Turns PNG or JPEG bytes into a picture with premultiplied alpha. claimedSide() reads the size
 * straight from the header before any decoder runs, and bytes it does not recognise give 0 and are
 * turned away.
 */
#include "desktop/web_picture.h"

#include <algorithm>

#include <SDL_image.h>

#include "desktop/sdl.h"

namespace desktop {
namespace {

constexpr size_t LONGEST_SIDE = 4096;

using Surface = Handle<SDL_Surface, SDL_FreeSurface>;

/// Bytes past the end count as 0.
size_t bigEndian(std::string_view bytes, size_t at, size_t length) {
    size_t number = 0;
    for (const unsigned char byte : bytes.substr(std::min(at, bytes.size()), length)) number = number << 8 | byte;
    return number;
}

/// The longer side as the header gives it, or 0. A few bytes can claim gigabytes, and the decoders would ask for them.
size_t claimedSide(std::string_view bytes) {
    if (bytes.starts_with("\x89PNG") && bytes.find("IHDR") == 12) {
        // Width and height are four bytes each, at 16 and 20.
        return std::max(bigEndian(bytes, 16, 4), bigEndian(bytes, 20, 4));
    }
    if (!bytes.starts_with("\xff\xd8")) return 0;
    // A segment's length counts its own two bytes but not the marker: from 2, a length of 16 leads
    // to 20. Past the end the marker reads as 0, which ends the loop.
    for (size_t at = 2;; at += 2 + bigEndian(bytes, at + 2, 2)) {
        const size_t marker = bigEndian(bytes, at, 2);
        if (marker >= 0xffc0 && marker <= 0xffc2) {  // the start of a frame
            // Height and width follow the marker, the length and one byte of precision.
            return std::max(bigEndian(bytes, at + 5, 2), bigEndian(bytes, at + 7, 2));
        }
        const bool isTableOrNote = marker == 0xffc4 || (marker >= 0xffdb && marker <= 0xfffe);
        if (!isTableOrNote) return 0;
    }
}

}  // namespace

std::shared_ptr<runtime::Picture> decodeWebPicture(std::string_view bytes) {
    if (const size_t side = claimedSide(bytes); side == 0 || side > LONGEST_SIDE) return nullptr;

    const Surface decoded(IMG_Load_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), SDL_TRUE));
    const Surface argb(decoded ? SDL_ConvertSurfaceFormat(decoded.get(), SDL_PIXELFORMAT_ARGB8888, 0) : nullptr);
    if (!argb) return nullptr;

    auto picture = std::make_shared<runtime::Picture>(argb->w, argb->h);
    // The target rows are packed, while the surface's rows may be padded, hence two different
    // pitches.
    SDL_PremultiplyAlpha(argb->w, argb->h, SDL_PIXELFORMAT_ARGB8888, argb->pixels, argb->pitch,
                         SDL_PIXELFORMAT_ARGB8888, picture->edit().data(), argb->w * 4);
    return picture;
}

}  // namespace desktop
