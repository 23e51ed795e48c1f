/*
 * Ties symbol names in the art to the C++ classes that give them behaviour.
 */
#include "shell/symbols.h"

#include "runtime/library.h"
#include "shell/game/special_mht.h"
#include "shell/hook_clips.h"
#include "shell/screens/loading.h"

namespace shell {

void registerSymbols(Library& library) {
    // Loading::show searches for its ride by this class, so without the binding it would find
    // none.
    library.bind<LoadingAnimation>("LoadingAnimation");
    library.bind<HiddenOnIosClip>("HiddenOnIosClip");
    library.bind<LanguageFrameClip>("LanguageFrameClip");
    library.bind<RateLabelClip>("RateLabelClip");
    library.bind<ColourFrameClip>("ColourFrameClip");
    library.bind<OneShotReturnClip>("OneShotReturnClip");
    library.bind<StepBackClip>("StepBackClip");
    // One class serves two symbols, told apart by the extra argument.
    library.bind<FishingCastClip>("FishingCastClip", 1);
    library.bind<FishingCastClip>("FishingCastClip2", 2);
    library.bind<SpecialMHT>("SpecialMHT");
}

}  // namespace shell
