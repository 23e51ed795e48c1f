#pragma once

#include "promo/vocabulary.h"
#include "runtime/clip.h"

namespace promo {

/// The medal collection of the family's apps. This one awards no medals: all count as won, and none is shown.
class RewardsCollection final : public Clip {
public:
    /// A new one each time, since it has nothing to remember.
    static std::shared_ptr<RewardsCollection> getInstance() { return make<RewardsCollection>(); }

    void show(int /*medalId*/ = 0) {}
    bool hasGot(int /*medalId*/) const { return true; }
};

}  // namespace promo
