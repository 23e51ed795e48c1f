#pragma once

#include <atomic>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <optional>
#include <thread>

#include "desktop/video/media.h"

namespace desktop {

class MediaReader;

/// Decodes one video on a thread of its own, a little ahead of whoever takes from it.
class MediaFeed {
public:
    struct Progress {
        std::optional<MediaInfo> info;
        double reached = 0;   ///< the end of what has been decoded
        bool isFull = false;  ///< it decodes no more until something is taken
        bool isOver = false;  ///< nothing more comes, unless after a seek
        std::string error;    ///< why, if that is not the video's end

        bool covers(double time) const { return reached >= time || isFull || isOver; }
    };

    explicit MediaFeed(MediaSource source);

    Progress progress() const;
    /// Blocks until the progress covers `time`.
    void await(double time);
    void seek(double seconds);

    /// The latest picture that is due at `time`. Earlier ones are dropped.
    std::optional<VideoFrame> takePicture(double time);
    std::vector<SoundChunk> takeSound(double until);

    /// Asks the thread to end, and does not wait. Destroying the feed does wait, unless it `hasStopped`.
    void stop() { thread_.request_stop(); }
    bool hasStopped() const { return hasStopped_; }

private:
    void run(MediaSource source, const std::stop_token& stop);
    void step(MediaReader& reader, const std::stop_token& stop);
    /// Makes a change under the lock, and wakes the other thread.
    void change(auto edit);

    mutable std::mutex mutex_;
    std::condition_variable_any changed_;
    Progress progress_;
    std::deque<VideoFrame> pictures_;
    std::deque<SoundChunk> sounds_;
    double soundReached_ = 0;
    std::optional<double> seekTo_;
    std::atomic<bool> hasStopped_ = false;
    std::jthread thread_;  // last, so that it ends before what it uses
};

}  // namespace desktop
