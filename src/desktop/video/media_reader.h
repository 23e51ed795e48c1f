#pragma once

#include <memory>
#include <optional>
#include <stdexcept>
#include <stop_token>
#include <variant>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libswresample/swresample.h>
#include <libswscale/swscale.h>
}

#include "desktop/sdl.h"
#include "desktop/video/media.h"

namespace desktop {

struct MediaError : std::runtime_error {
    using runtime_error::runtime_error;
};

/// Fetches and decodes one video with FFmpeg. Every call may wait for the network, until `stop` is requested, and
/// throws a `MediaError` when it fails.
class MediaReader {
public:
    using Piece = std::variant<VideoFrame, SoundChunk>;

    MediaReader(MediaSource source, std::stop_token stop);
    MediaReader(const MediaReader&) = delete;

    MediaInfo info() const;
    /// The next picture or sound, in the order of the file. Nothing at the end.
    std::optional<Piece> read();
    /// What ends before `seconds` is left out from now on.
    void seek(double seconds);

private:
    /// FFmpeg frees most things through the address of their pointer.
    template <class T, void (*release)(T**)>
    static void releaseByAddress(T* resource) {
        release(&resource);
    }
    template <class T, void (*release)(T**)>
    using Owned = Handle<T, releaseByAddress<T, release>>;

    struct Track {
        AVStream* stream = nullptr;
        Owned<AVCodecContext, avcodec_free_context> decoder;
        double reached = 0;  ///< the end of what was decoded last
    };

    static int openGuarded(AVFormatContext* format, AVIOContext** io, const char* url, int flags,
                           AVDictionary** options);

    void openInput();
    Track openTrack(AVMediaType type);
    void feedDecoders();
    double timeOfFrame(const Track& track) const;
    std::optional<Piece> takePicture();
    std::optional<Piece> takeSound();

    MediaSource source_;
    std::stop_token stop_;
    decltype(AVFormatContext::io_open) openPlainly_ = nullptr;
    Owned<AVFormatContext, avformat_close_input> format_;
    Track picture_;
    Track sound_;
    Owned<AVPacket, av_packet_free> packet_{av_packet_alloc()};
    Owned<AVFrame, av_frame_free> frame_{av_frame_alloc()};
    Handle<SwsContext, sws_freeContext> scaler_;
    Owned<SwrContext, swr_free> resampler_{swr_alloc()};
    double wantedFrom_ = 0;
    int inputStatus_ = 0;  // negative once the input has ended or broken off
};

}  // namespace desktop
