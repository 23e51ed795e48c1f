#pragma once

#include <list>

#include "core/vocabulary.h"
#include "runtime/clip.h"

namespace core {

/// What the caller of `playMc` wants to hear. Each may be left out.
struct MoviePlayerCallback {
    struct Frame {
        Clip& clip;
        bool goOn = true;  ///< clear it to drop the clip without `onComplete`
    };

    Callback<Clip&> onStart;
    Callback<Frame&> onFrame;
    Callback<Clip&> onComplete;
};

/// Steps clips by one frame on each tick, so that they stand still while the frame clock is paused.
class MoviePlayer final : public Service<MoviePlayer> {
public:
    /// Stops the clip, reports the start and the frame shown, and steps it from there to its last frame.
    void playMc(Clip& clip, MoviePlayerCallback callback = {});

private:
    struct Movie {
        Weak<Clip> clip;
        MoviePlayerCallback callback;
    };

    void onTick();
    /// Whether the movie goes on.
    static bool step(const Movie& movie);

    std::list<Movie> list_;  // newest first
};

}  // namespace core
