/*
 * Runs a MediaReader on a thread that queues pictures and sounds for the thread that plays them.
 * Both sides share the queues, progress_ and seekTo_ under mutex_, and edit the queues through
 * change(). The decoding thread sleeps in step() while a queue is full or the video is over, until
 * there is room, a seek or a request to stop.
 */
#include "desktop/video/media_feed.h"

#include <utility>

#include "desktop/video/media_reader.h"

namespace desktop {
namespace {

// At 25 pictures a second this is 0.64 seconds, so a longer buffer is met by isFull instead of by
// `reached`.
constexpr size_t MOST_PICTURES = 16;
constexpr size_t MOST_SOUNDS = 256;  // some six seconds

}  // namespace

void MediaFeed::change(auto edit) {
    const std::scoped_lock lock(mutex_);
    edit();
    progress_.isFull = pictures_.size() >= MOST_PICTURES || sounds_.size() >= MOST_SOUNDS;
    changed_.notify_all();
}

MediaFeed::MediaFeed(MediaSource source)
    : thread_([this, source = std::move(source)](const std::stop_token& stop) { run(source, stop); }) {}

MediaFeed::Progress MediaFeed::progress() const {
    const std::scoped_lock lock(mutex_);
    return progress_;
}

void MediaFeed::await(double time) {
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [&] { return progress_.covers(time); });
}

void MediaFeed::seek(double seconds) {
    change([&] {
        // The thread has ended, so nobody would carry out the seek; the error stays for the caller
        // to read.
        if (progress_.isOver && !progress_.info) return;  // it never opened
        seekTo_ = seconds;
        pictures_.clear();
        sounds_.clear();
        soundReached_ = 0;
        progress_ = {.info = progress_.info, .reached = seconds};
    });
}

std::optional<VideoFrame> MediaFeed::takePicture(double time) {
    std::optional<VideoFrame> latest;
    change([&] {
        // For time 1.00 and pictures at 0.92, 0.96 and 1.04, the one at 0.96 is returned and 1.04
        // stays queued.
        for (; !pictures_.empty() && pictures_.front().time <= time; pictures_.pop_front()) {
            latest = std::move(pictures_.front());
        }
    });
    return latest;
}

std::vector<SoundChunk> MediaFeed::takeSound(double until) {
    std::vector<SoundChunk> taken;
    change([&] {
        for (; !sounds_.empty() && sounds_.front().time <= until; sounds_.pop_front()) {
            taken.push_back(std::move(sounds_.front()));
        }
    });
    return taken;
}

void MediaFeed::run(MediaSource source, const std::stop_token& stop) {
    try {
        MediaReader reader(std::move(source), stop);
        change([&] { progress_.info = reader.info(); });
        while (!stop.stop_requested()) step(reader, stop);
    } catch (const std::exception& error) {
        change([&] { progress_ = {.isOver = true, .error = error.what()}; });
    }
    hasStopped_ = true;
}

void MediaFeed::step(MediaReader& reader, const std::stop_token& stop) {
    std::unique_lock lock(mutex_);
    if (!changed_.wait(lock, stop, [this] { return seekTo_ || !(progress_.isFull || progress_.isOver); })) return;
    const auto seekTo = std::exchange(seekTo_, std::nullopt);
    // Decoding may be slow, so it runs unlocked; a new seek can arrive meanwhile, which the edit
    // below checks for.
    lock.unlock();

    std::optional<MediaReader::Piece> piece;
    std::string error;
    try {
        if (seekTo) reader.seek(*seekTo);
        piece = reader.read();
    } catch (const MediaError& failure) {
        // Caught here, a failure leaves the thread alive and the info kept, so that an earlier
        // place can still be sought.
        error = failure.what();
    }

    change([&] {
        if (seekTo_) return;  // the piece is from before that
        if (!piece) {
            progress_.isOver = true;
            progress_.error = error;
        } else if (auto* picture = std::get_if<VideoFrame>(&*piece)) {
            progress_.reached = std::max(progress_.reached, picture->end);
            pictures_.push_back(std::move(*picture));
        } else {
            sounds_.push_back(std::get<SoundChunk>(std::move(*piece)));
            soundReached_ = sounds_.back().end();
        }
        // Sound comes out of its decoder sooner, so it counts only where there are no pictures to wait for.
        if (progress_.isOver || sounds_.size() >= MOST_SOUNDS) {
            // After a seek soundReached_ is 0 until sound arrives, and max holds `reached` at the
            // place sought.
            progress_.reached = std::max(progress_.reached, soundReached_);
        }
    });
}

}  // namespace desktop
