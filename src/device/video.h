#pragma once

#include <memory>
#include <string>

#include "device/value.h"
#include "runtime/geometry.h"
#include "runtime/signal.h"

namespace runtime {
class Picture;
}

namespace device {

enum class StreamNotice {
    PlayStart,
    PlayReset,
    PlayStop,  ///< the end was reached, or the stream was closed
    NotFound,
    BufferFull,  ///< there is enough to play on: after the start, a seek or an empty buffer
    BufferEmpty,
    BufferFlush,
    SeekStart,
    SeekDone,
    SeekFailed,
    SeekInvalidTime,
    Paused,
    Unpaused,
};

/// Plays one video at a time while it arrives. No call waits for the network, and every notice comes later.
class VideoStream : public runtime::Owner {
public:
    virtual ~VideoStream() = default;

    /// Only http and https addresses are played, and those of the bundled site. Nothing more is heard of an earlier
    /// one.
    void play(const std::string& url);
    /// These two are noticed only if they change something. A video that has ended counts as paused.
    void pause();
    void resume();
    void seek(double seconds);
    /// Answered by one `PlayStop`, whether or not anything was playing.
    void close();

    /// In seconds.
    virtual double time() const = 0;
    bool isPaused() const { return isPaused_; }

    runtime::Signal<StreamNotice> noticed;
    /// Records. The metadata has "duration" in seconds, "width" and "height", as far as they are known.
    runtime::Signal<const Value&> metaData;
    runtime::Signal<const Value&> cuePoint;
    runtime::Signal<const Value&> playStatus;
    /// The picture that the frames are painted into from now on; null for none.
    runtime::Signal<std::shared_ptr<const runtime::Picture>> pictureReplaced;

protected:
    virtual void open(const std::string& url) = 0;
    virtual void moveTo(double seconds) = 0;
    virtual void shut() = 0;

    void notify(StreamNotice notice);
    void describe(Value metadata);
    void reachEnd();

private:
    bool isOpen_ = false;
    bool isPaused_ = false;
    runtime::Scope telling_;  // of the video in hand
    runtime::Scope closing_;
};

/// A layer of the screen, beneath all display content, on which the hardware shows a stream.
class VideoSurface {
public:
    virtual ~VideoSurface() = default;

    virtual void attach(VideoStream& stream) = 0;
    virtual void setViewPort(const runtime::Rect& onScreen) = 0;
};

/// The device's video playback. It outlives its streams.
class Video {
public:
    virtual ~Video() = default;

    /// Answers once, with the screen's first surface or null.
    virtual void findSurface(runtime::Callback<VideoSurface*> onAnswer) = 0;
    /// Calls back when streams can be made.
    virtual void connect(runtime::Callback<> onConnected) = 0;
    /// The stream gathers `bufferSeconds` of video before it starts.
    virtual std::unique_ptr<VideoStream> makeStream(double bufferSeconds) = 0;
};

}  // namespace device
