#include "shell/screens/loading.h"

#include "shell/design_fit.h"
#include "shell/screens/screen_package.h"

namespace shell {

Loading::Loading() {
    keepDesignFit(*this, *this);
    loadScreenPackage(*this, "loading", {*this, [this](Clip& view) { addChild(view); }},
                      {*this, [this] { bubble(LOAD_COMPLETED); }});
}

LoadingAnimation::LoadingAnimation(const Symbol& art) : Clip(art) {
    constexpr int END_OF_THE_RIDE = 135;
    setHook(END_OF_THE_RIDE, {*this, [this] {
                                  stop();
                                  bubble(LOAD_COMPLETED);
                              }});
}

}  // namespace shell
