#pragma once

namespace play {

/// All that a character wears. The numbers are frames, the last of which stands for nothing.
struct Outfit {
    int cloth = 0;
    int hat = 0;
    int glass = 0;
    bool mianmo = false;  ///< the face mask
    bool tree = false;    ///< the tree costume's crown

    bool operator==(const Outfit&) const = default;
};

}  // namespace play
