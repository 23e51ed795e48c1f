#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "desktop/fitting.h"
#include "runtime/picture.h"

namespace desktop {

/// At which fits each picture was shown in the last frames that showed it, so that a copy is made only of one that
/// stays where it is: one that moves by parts of a pixel would need a copy for each move.
class FitHistory {
public:
    /// Notes that the picture is shown at the fit in `frame`. Whether it is shown for the first time, or at a fit at
    /// which the last two frames that showed it showed it too: an animation that moves it every other frame would
    /// use each copy once.
    bool staysAt(const std::shared_ptr<const runtime::Picture>& picture, const Fit& fit, std::uint64_t frame);
    /// Forgets the pictures that are gone.
    void forgetGone();
    void clear() { shown_.clear(); }

private:
    struct Shown {
        std::weak_ptr<const runtime::Picture> picture;
        std::uint64_t frame = 0;
        std::vector<Fit> now;
        std::vector<Fit> before;
        std::vector<Fit> beforeThat;
    };

    std::map<const runtime::Picture*, Shown> shown_;
};

}  // namespace desktop
