/*
 * Keeps each picture's fits for the last three frames that showed it, shifting them when a new
 * frame number arrives, to tell whether it rests.
 */
#include "desktop/fit_history.h"

#include <algorithm>
#include <utility>

namespace desktop {

bool FitHistory::staysAt(const std::shared_ptr<const runtime::Picture>& picture, const Fit& fit, std::uint64_t frame) {
    Shown& shown = shown_[picture.get()];
    if (shown.picture.expired()) shown = {.picture = picture, .frame = frame};  // or another picture had its address
    if (shown.frame != frame) {
        shown.beforeThat = std::exchange(shown.before, std::exchange(shown.now, {}));
        shown.frame = frame;
    }
    if (std::ranges::find(shown.now, fit) == shown.now.end()) shown.now.push_back(fit);
    const auto showed = [&](const std::vector<Fit>& fits) { return std::ranges::find(fits, fit) != fits.end(); };
    // Shown at one fit in three frames, a picture gets true, then false as `beforeThat` is still
    // empty, then true.
    return shown.before.empty() || (showed(shown.before) && showed(shown.beforeThat));
}

void FitHistory::forgetGone() {
    std::erase_if(shown_, [](const auto& entry) { return entry.second.picture.expired(); });
}

}  // namespace desktop
