#pragma once

#include <optional>

#include "device/video.h"
#include "sim/event_record.h"

namespace sim {

/// A stream without pictures. It answers the player's own calls; a test says what the video does.
class ScriptedStream final : public device::VideoStream {
public:
    explicit ScriptedStream(EventRecord& record) : record_(record) {}

    using VideoStream::describe;
    using VideoStream::notify;
    using VideoStream::reachEnd;

    double time() const override { return seconds; }

    std::string url;  ///< empty while closed
    double seconds = 0;

private:
    void open(const std::string& address) override;
    void moveTo(double goal) override { seconds = goal; }
    void shut() override { url.clear(); }

    EventRecord& record_;
};

/// Video playback whose every answer can be scripted.
class Projector final : public device::Video, private device::VideoSurface, public runtime::Owner {
public:
    explicit Projector(EventRecord& record) : record_(record) {}

    void findSurface(runtime::Callback<device::VideoSurface*> onAnswer) override;
    void connect(runtime::Callback<> onConnected) override;
    std::unique_ptr<device::VideoStream> makeStream(double bufferSeconds) override;

    bool hasSurface = false;
    double millisecondsToConnect = 0;

    runtime::Weak<ScriptedStream> stream;  ///< the latest
    runtime::Weak<device::VideoStream> onSurface;
    std::optional<runtime::Rect> viewPort;

private:
    void attach(device::VideoStream& shown) override { onSurface = shown; }
    void setViewPort(const runtime::Rect& onScreen) override { viewPort = onScreen; }

    EventRecord& record_;
};

}  // namespace sim
