/*
 * Collects pictures and clips into one `stored::Contents` and hands out their positions in its
 * index as numbers, so entries must not be moved or removed there later.
 */
#include "bake/package_builder.h"

namespace bake {

int PackageBuilder::addPicture(stored::Picture picture, std::string packedPixels) {
    std::vector<stored::Picture>& pictures = contents_.index.pictures;
    for (auto [alike, end] = numbers_.equal_range(packedPixels); alike != end; ++alike) {
        // Equal packed bytes are not enough, for a 2 x 8 and a 4 x 4 picture can hold the same
        // pixels.
        const stored::Picture& other = pictures[alike->second];
        if (other.width == picture.width && other.apron == picture.apron) return alike->second;
    }
    const int number = static_cast<int>(pictures.size());
    picture.packedSize = static_cast<int>(packedPixels.size());
    pictures.push_back(picture);
    // A deque keeps its strings in place as it grows, which the views used as keys in `numbers_`
    // rely on.
    contents_.packedPictures.push_back(packed_.emplace_back(std::move(packedPixels)));
    numbers_.emplace(packed_.back(), number);
    return number;
}

int PackageBuilder::addClip(stored::Clip clip) {
    contents_.index.clips.push_back(std::move(clip));
    return static_cast<int>(contents_.index.clips.size()) - 1;
}

}  // namespace bake
