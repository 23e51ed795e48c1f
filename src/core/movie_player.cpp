/*
 * Steps each playing clip by one frame per tick and reports to its callback. The tick listener is
 * dropped once the list is empty.
 */
#include "core/movie_player.h"

#include "core/ticker.h"

namespace core {

void MoviePlayer::playMc(Clip& clip, MoviePlayerCallback callback) {
    const Movie& movie = list_.emplace_front(Movie{clip, std::move(callback)});
    Ticker::getInstance().addListener({*this, &MoviePlayer::onTick});

    clip.stop();
    movie.callback.onStart(clip);
    MoviePlayerCallback::Frame first{clip};
    movie.callback.onFrame(first);
}

void MoviePlayer::onTick() {
    // What a callback adds goes in front of the walk, and so waits for the next tick.
    for (auto movie = list_.begin(); movie != list_.end();) {
        movie = step(*movie) ? std::next(movie) : list_.erase(movie);
    }
    if (list_.empty()) Ticker::getInstance().removeListener({*this, &MoviePlayer::onTick});
}

// Returns whether the movie stays in the list. From frame 1 of 3, the ticks show 2 and then 3, and
// onComplete follows in that last tick; clearing goOn ends it without onComplete.
bool MoviePlayer::step(const Movie& movie) {
    if (!movie.clip) return false;
    MoviePlayerCallback::Frame frame{*movie.clip};
    frame.clip.nextFrame();
    movie.callback.onFrame(frame);
    if (!frame.goOn) return false;
    if (!frame.clip.isOnLastFrame()) return true;
    movie.callback.onComplete(frame.clip);
    return false;
}

}  // namespace core
