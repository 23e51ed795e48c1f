#pragma once

#include <deque>
#include <string>
#include <string_view>
#include <unordered_map>

#include "bake/files.h"

namespace bake {

/// A package, or one sheet's share of it, while it is put together.
class PackageBuilder {
public:
    /// Gives the picture's number. Identical pictures get the same one, and are stored once.
    int addPicture(stored::Picture picture, std::string packedPixels);
    /// Gives the clip's number.
    int addClip(stored::Clip clip);

    stored::Index& index() { return contents_.index; }
    std::string encode() const { return stored::encode(contents_); }

private:
    stored::Contents contents_;
    std::deque<std::string> packed_;
    std::unordered_multimap<std::string_view, int> numbers_;  ///< by packed pixels
};

}  // namespace bake
