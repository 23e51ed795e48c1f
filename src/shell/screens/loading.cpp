/*
 * Shows the train's ride and sends LOAD_COMPLETED at its frame 135, or straight from the screen
 * when the package can't be used.
 */
#include "shell/screens/loading.h"

#include "runtime/turn.h"
#include "shell/design_fit.h"
#include "shell/screens/screen_package.h"

namespace shell {
namespace {

constexpr int END_OF_THE_RIDE = 135;

}  // namespace

Loading::Loading() {
    keepDesignFit(*this, *this);
    loadScreenPackage(*this, "loading", {*this, &Loading::show}, {*this, [this] { bubble(LOAD_COMPLETED); }});
}

void Loading::show(Clip& view) {
    const auto* ride = view.firstChild<LoadingAnimation>();
    // A shorter ride would never reach the hook that ends the loading, so it counts as a failure,
    // and the screen sends the event itself.
    if (!ride || ride->totalFrames() < END_OF_THE_RIDE) throw ArtError("it lacks a whole LoadingAnimation");
    addChild(view);
}

LoadingAnimation::LoadingAnimation(const Symbol& art) : Clip(art) {
    setHook(END_OF_THE_RIDE, {*this, [this] {
                                  stop();
                                  bubble(LOAD_COMPLETED);
                              }});
}

}  // namespace shell
