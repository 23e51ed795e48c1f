#pragma once

#include <deque>
#include <memory>
#include <span>

#include "desktop/video/media.h"

namespace desktop {

/// A speaker that plays samples in the order in which they are queued.
class SampleQueue {
public:
    virtual ~SampleQueue() = default;

    virtual void add(std::span<const std::int16_t> samples) = 0;
    virtual void clear() = 0;
    virtual double secondsQueued() const = 0;
};

/// The computer's speaker, beside the game's mixer. Null, with a warning, if it cannot be opened.
std::unique_ptr<SampleQueue> openSampleQueue();

/// Keeps a video's sound with its picture. The picture's time leads; sound that has strayed is started again from
/// there.
class SoundTrack {
public:
    /// How far ahead of the picture the sound should be added, in seconds.
    static constexpr double LEAD = 0.3;

    explicit SoundTrack(std::unique_ptr<SampleQueue> speaker) : speaker_(std::move(speaker)) {}

    void add(SoundChunk chunk) { chunks_.push_back(std::move(chunk)); }
    /// The picture is running, and is now at `time`.
    void follow(double time);
    /// Falls silent until it is next told to follow.
    void hush();
    void clear();

private:
    void queue(const SoundChunk& chunk, double time);

    std::unique_ptr<SampleQueue> speaker_;
    std::deque<SoundChunk> chunks_;  // kept until their time has passed
    size_t queued_ = 0;              // how many of them the speaker has been given
    double queuedUntil_ = 0;
};

}  // namespace desktop
