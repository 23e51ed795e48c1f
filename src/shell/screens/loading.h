#pragma once

#include "runtime/clip.h"
#include "shell/events.h"

namespace shell {

/// The first screen. Its animation sends `LOAD_COMPLETED`; if there is none, the screen does.
class Loading final : public Clip {
public:
    Loading();
    std::string_view classPath() const override { return "Loading"; }

private:
    void show(Clip& view);
};

/// The park train's ride across the loading screen.
class LoadingAnimation final : public Clip {
public:
    explicit LoadingAnimation(const Symbol& art);
};

}  // namespace shell
