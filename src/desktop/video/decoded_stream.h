#pragma once

#include "desktop/video/cinema.h"
#include "desktop/video/media_feed.h"
#include "desktop/video/sound_track.h"
#include "runtime/clock.h"

namespace desktop {

/// Shows what a feed has decoded, each picture at its time by the game's clock. That time stands still while the
/// stream is paused or its buffer is empty.
class DecodedStream final : public device::VideoStream {
public:
    DecodedStream(Cinema& cinema, double bufferSeconds);
    ~DecodedStream() override;

    double time() const override { return time_; }

private:
    enum class State { Buffering, Running, Over };

    void open(const std::string& url) override;
    void moveTo(double seconds) override;
    void shut() override;

    void advance();
    void startIfBuffered(const MediaFeed::Progress& progress);
    void run(const MediaFeed::Progress& progress, double elapsed);
    void breakOff(const MediaFeed::Progress& progress);
    void show(const VideoFrame& frame);

    Cinema& cinema_;
    double bufferSeconds_;
    std::string url_;
    std::unique_ptr<MediaFeed> feed_;
    std::optional<SoundTrack> sound_;  // while there is a feed
    std::shared_ptr<runtime::Picture> picture_;

    State state_ = State::Over;
    bool isDescribed_ = false;
    double time_ = 0;
    runtime::Millis lastAdvance_ = 0;
    runtime::Scope playing_;
};

}  // namespace desktop
