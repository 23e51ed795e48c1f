/*
 * Plays one feed by a timer that calls advance() every 8 ms. Each step reads the feed's progress,
 * moves time_ on or lets it stand, then shows the picture that is due and hands sound to the
 * track. The state goes from Buffering to Running once enough is decoded, back when decoding falls
 * behind, and to Over at the end or on a failure; moveTo() leads back to Buffering.
 */
#include "desktop/video/decoded_stream.h"

#include <algorithm>
#include <utility>

#include "runtime/log.h"
#include "runtime/picture.h"
#include "runtime/timers.h"

namespace desktop {
namespace {

using device::StreamNotice;

constexpr runtime::Millis STEP = 8;  // often enough for any video's frame rate

}  // namespace

DecodedStream::DecodedStream(Cinema& cinema, double bufferSeconds) : cinema_(cinema), bufferSeconds_(bufferSeconds) {}

DecodedStream::~DecodedStream() {
    if (feed_) cinema_.dismiss(std::move(feed_));
}

void DecodedStream::open(const std::string& url) {
    url_ = url;
    feed_ = cinema_.startFeed(url);
    if (!feed_) return breakOff({.error = "it is neither on the web nor in the site"});

    sound_.emplace(cinema_.screening().hasSound ? openSampleQueue() : nullptr);
    state_ = State::Buffering;
    isDescribed_ = false;
    runtime::every(STEP, {playing_, [this] { advance(); }});
}

void DecodedStream::moveTo(double seconds) {
    if (!feed_) return notify(StreamNotice::SeekFailed);
    feed_->seek(seconds);
    sound_->clear();
    time_ = seconds;
    state_ = State::Buffering;
}

void DecodedStream::shut() {
    playing_.cancel();
    time_ = 0;
    sound_.reset();
    if (std::exchange(picture_, nullptr)) pictureReplaced.emit(nullptr);
    if (!feed_) return;
    cinema_.dismiss(std::move(feed_));
    // Bound to cinema_ and not to this stream, which may be gone when the second is over.
    runtime::after(1000, {cinema_, [&cinema = cinema_] { cinema.sweep(); }});
}

void DecodedStream::advance() {
    // Measured on each step, even if unused, so that time spent paused or buffering is not made up
    // for later in one jump.
    const double elapsed = (runtime::now() - std::exchange(lastAdvance_, runtime::now())) / 1000;
    if (state_ == State::Over) return;
    if (cinema_.screening().waitsForDecoder) feed_->await(time_ + 2 * bufferSeconds_);

    const MediaFeed::Progress progress = feed_->progress();
    if (const auto& info = progress.info; info && !std::exchange(isDescribed_, true)) {
        describe(device::Value::Record{{"duration", info->duration}, {"width", info->width}, {"height", info->height}});
    }
    if (state_ == State::Buffering) {
        startIfBuffered(progress);
    } else if (!isPaused()) {
        run(progress, elapsed);
    }

    // Done while paused or buffering too, so that a seek during a pause still brings its picture.
    if (const auto frame = feed_->takePicture(time_)) show(*frame);
    for (SoundChunk& chunk : feed_->takeSound(time_ + SoundTrack::LEAD)) sound_->add(std::move(chunk));
    if (state_ == State::Running && !isPaused()) {
        sound_->follow(time_);
    } else {
        sound_->hush();
    }
}

void DecodedStream::startIfBuffered(const MediaFeed::Progress& progress) {
    // With a buffer of 2 seconds at time 0, decoding must reach 2; a clip of 1.5 seconds starts as
    // well, because covers() also holds once the feed is over or full.
    if (!progress.covers(time_ + bufferSeconds_)) return;
    // After a failure, whatever was decoded beyond time_ is still played first.
    if (!progress.error.empty() && progress.reached <= time_) return breakOff(progress);
    state_ = State::Running;
    notify(StreamNotice::BufferFull);
}

void DecodedStream::run(const MediaFeed::Progress& progress, double elapsed) {
    // From 5.000 with 0.008 elapsed and decoding at 5.004, time stops at 5.004 and the buffer
    // counts as empty. The outer max keeps time from running backwards.
    time_ = std::max(time_, std::min(time_ + elapsed, progress.reached));
    if (time_ < progress.reached) return;

    if (!progress.isOver) {
        state_ = State::Buffering;
        notify(StreamNotice::BufferEmpty);
    } else if (progress.error.empty()) {
        state_ = State::Over;
        notify(StreamNotice::BufferFlush);
        reachEnd();
    } else {
        breakOff(progress);
    }
}

/// A video that breaks off has not ended: it stays where it is, and what came before can still be sought.
void DecodedStream::breakOff(const MediaFeed::Progress& progress) {
    runtime::warn("Video", "cannot play ", url_, ": ", progress.error);
    state_ = State::Over;
    notify(progress.info ? StreamNotice::BufferEmpty : StreamNotice::NotFound);
}

void DecodedStream::show(const VideoFrame& frame) {
    if (!picture_ || picture_->width() != frame.width || picture_->height() != frame.height) {
        picture_ = std::make_shared<runtime::Picture>(frame.width, frame.height);
        pictureReplaced.emit(picture_);
    }
    std::ranges::copy(frame.pixels, picture_->edit().begin());
}

}  // namespace desktop
