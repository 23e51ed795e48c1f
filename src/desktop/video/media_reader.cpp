/*
 * Opens one video with FFmpeg and turns its packets into scaled 32-bit pictures and 16-bit sound,
 * one piece for each call of read(). The constructor opens the input behind a check on addresses,
 * then picks at most one picture and one sound track. read() empties the decoders first, and only
 * when both are dry has feedDecoders() fetch another packet, whose status steers the loop. Both
 * tracks share one packet and one frame, so a frame must be converted before the next is received.
 */
#include "desktop/video/media_reader.h"

#include <algorithm>
#include <utility>

#include "device/portable/site.h"

namespace desktop {
namespace {

// Addresses come from a server, and a playlist names further ones. Only what a cartoon needs is let in.
constexpr const char* WEB_PROTOCOLS = "http,https,tcp,tls";  // the last two only carry the first two
constexpr const char* WEB_FORMATS = "mov,matroska,flv,mpegts,aac,hls";
constexpr const char* FILE_FORMATS = "mov,matroska,flv,mpegts";
constexpr const char* MICROSECONDS_OF_PATIENCE = "30000000";
constexpr int MOST_PIXELS = 4096 * 2304;

constexpr double LONGEST_SIDE_SHOWN = 1920;
constexpr double USUAL_FRAME_RATE = 24;
/// A video whose data ends this many seconds before its stated duration was cut short.
constexpr double MOST_MISSING = 1;

// FFmpeg reports failure as a negative number; zero and above pass through, because some calls
// return an index or a count.
int check(int status) {
    if (status >= 0) return status;
    char text[AV_ERROR_MAX_STRING_SIZE];
    throw MediaError(av_make_error_string(text, sizeof text, status));
}

// Time stamps need not begin at 0. With a start_time of 1400000 this gives 1.4, which
// timeOfFrame() subtracts and seek() adds, so callers see times from 0.
double startOf(const AVFormatContext& format) {
    return format.start_time == AV_NOPTS_VALUE ? 0 : static_cast<double>(format.start_time) / AV_TIME_BASE;
}

}  // namespace

MediaReader::MediaReader(MediaSource source, std::stop_token stop)
    : source_(std::move(source)), stop_(std::move(stop)) {
    openInput();
    check(avformat_find_stream_info(format_.get(), nullptr));
    // openTrack() switches the chosen streams on again; packets of the others are then not handed
    // out.
    for (unsigned index = 0; index < format_->nb_streams; ++index) format_->streams[index]->discard = AVDISCARD_ALL;
    picture_ = openTrack(AVMEDIA_TYPE_VIDEO);
    sound_ = openTrack(AVMEDIA_TYPE_AUDIO);
    if (!picture_.decoder) throw MediaError("it has no picture that can be shown");
}

void MediaReader::openInput() {
    AVFormatContext* format = avformat_alloc_context();
    if (!format || !packet_ || !frame_ || !resampler_) check(AVERROR(ENOMEM));
    format->opaque = this;
    // FFmpeg polls this while it waits, and gives up when it returns non-zero. It holds `this`, so
    // the reader must stay at one address.
    format->interrupt_callback = {
        [](void* reader) -> int { return static_cast<MediaReader*>(reader)->stop_.stop_requested(); }, this};
    // FFmpeg frees both lists together with the context, so they must come from its own allocator
    // and cannot be the constants themselves.
    format->protocol_whitelist = av_strdup(source_.isFile ? "file" : WEB_PROTOCOLS);
    format->format_whitelist = av_strdup(source_.isFile ? FILE_FORMATS : WEB_FORMATS);
    // This must happen before the input is opened, since the first address goes through the guard
    // too.
    openPlainly_ = std::exchange(format->io_open, openGuarded);

    // Naming the protocol keeps a path with a colon, such as "a:b.mp4", from being read as one.
    // openGuarded() compares with this prefixed form.
    if (source_.isFile) source_.location = "file:" + source_.location;
    check(avformat_open_input(&format, source_.location.c_str(), nullptr, nullptr));  // frees it when it fails
    format_.reset(format);
}

/// FFmpeg opens everything through here: the video itself, and whatever that refers to.
int MediaReader::openGuarded(AVFormatContext* format, AVIOContext** io, const char* url, int flags,
                             AVDictionary** options) {
    const auto& reader = *static_cast<const MediaReader*>(format->opaque);
    // A local file may open nothing but itself, while an address from the web must pass the check
    // each time, also when a playlist names it.
    const bool isAllowed = reader.source_.isFile ? url == reader.source_.location : device::isWebAddress(url);
    if (!isAllowed) return AVERROR(EACCES);

    AVDictionary* strict = nullptr;
    // The caller keeps its own dictionary. Setting a key replaces the copied entry, so the two
    // values below win over what was passed in.
    if (options) av_dict_copy(&strict, *options, 0);
    av_dict_set(&strict, "tls_verify", "1", 0);
    av_dict_set(&strict, "rw_timeout", MICROSECONDS_OF_PATIENCE, 0);
    const int status = reader.openPlainly_(format, io, url, flags, &strict);
    av_dict_free(&strict);
    return status;
}

MediaReader::Track MediaReader::openTrack(AVMediaType type) {
    const AVCodec* codec = nullptr;
    const int index = av_find_best_stream(format_.get(), type, -1, -1, &codec, 0);
    // A missing track, or one without a decoder, leaves both pointers null. The constructor
    // accepts that for sound but not for the picture.
    if (index < 0) return {};

    Track track{.stream = format_->streams[index]};
    track.decoder.reset(avcodec_alloc_context3(codec));
    if (!track.decoder) check(AVERROR(ENOMEM));
    check(avcodec_parameters_to_context(track.decoder.get(), track.stream->codecpar));
    track.decoder->pkt_timebase = track.stream->time_base;
    // The limit must be set before the decoder opens; frames with more pixels are then refused
    // instead of allocated.
    track.decoder->max_pixels = MOST_PIXELS;
    check(avcodec_open2(track.decoder.get(), codec, nullptr));
    track.stream->discard = AVDISCARD_DEFAULT;
    return track;
}

MediaInfo MediaReader::info() const {
    // An unknown duration is a huge negative number and becomes 0. read() then compares with -1,
    // so such a video does not count as cut short.
    return {.duration = std::max(0.0, static_cast<double>(format_->duration) / AV_TIME_BASE),
            .width = picture_.stream->codecpar->width,
            .height = picture_.stream->codecpar->height};
}

std::optional<MediaReader::Piece> MediaReader::read() {
    const auto hasFrame = [this](const Track& track) {
        return track.decoder && avcodec_receive_frame(track.decoder.get(), frame_.get()) == 0;
    };
    while (!stop_.stop_requested()) {
        if (hasFrame(picture_)) {
            // An empty result means the piece ends before the wanted time, and the loop goes on to
            // the next.
            if (auto piece = takePicture()) return piece;
        } else if (hasFrame(sound_)) {
            if (auto piece = takeSound()) return piece;
        } else if (inputStatus_ >= 0) {
            feedDecoders();
        } else {
            // The decoders have been drained by now, so what arrived before a break is still
            // delivered before the error is thrown.
            if (inputStatus_ != AVERROR_EOF) check(inputStatus_);
            const double reached = std::max(picture_.reached, sound_.reached);
            // With a duration of 60, ending at 58.5 throws, while ending at 59.2 is a normal end.
            if (reached < info().duration - MOST_MISSING) throw MediaError("it is cut short");
            break;
        }
    }
    return std::nullopt;
}

void MediaReader::feedDecoders() {
    // A negative status stays until seek() clears it, so the input is not read again after its
    // end.
    inputStatus_ = av_read_frame(format_.get(), packet_.get());
    for (Track* track : {&picture_, &sound_}) {
        if (!track->decoder) continue;
        // No packet makes a decoder give up what it holds back. A damaged one is only a glitch.
        if (inputStatus_ < 0) {
            avcodec_send_packet(track->decoder.get(), nullptr);
        } else if (packet_->stream_index == track->stream->index) {
            avcodec_send_packet(track->decoder.get(), packet_.get());
        }
    }
    av_packet_unref(packet_.get());
}

double MediaReader::timeOfFrame(const Track& track) const {
    // A frame without a stamp is taken to follow directly on the one before.
    if (frame_->best_effort_timestamp == AV_NOPTS_VALUE) return track.reached;
    // A stamp of 180000 in units of 1/90000 is 2 seconds; with a start of 1.4 the result is 0.6.
    return frame_->best_effort_timestamp * av_q2d(track.stream->time_base) - startOf(*format_);
}

std::optional<MediaReader::Piece> MediaReader::takePicture() {
    const AVRational rate = av_guess_frame_rate(format_.get(), picture_.stream, frame_.get());
    const double time = timeOfFrame(picture_);
    // At 25 frames a second, a picture at 2.0 reaches 2.04.
    picture_.reached = time + 1 / (rate.num > 0 && rate.den > 0 ? av_q2d(rate) : USUAL_FRAME_RATE);
    // A seek lands on an earlier key frame. The pictures in between must be decoded, but are
    // dropped here before the cost of scaling.
    if (picture_.reached <= wantedFrom_) return std::nullopt;

    const double scale = std::min(1.0, LONGEST_SIDE_SHOWN / std::max(frame_->width, frame_->height));
    // The scaler writes rows in blocks of up to 16 pixels.
    const int width = FFALIGN(std::max(1, static_cast<int>(frame_->width * scale)), 16);
    const int height = std::max(1, static_cast<int>(frame_->height * scale));
    // The call either returns the old context or frees it and makes another, so ownership has to
    // be given up first.
    scaler_.reset(sws_getCachedContext(scaler_.release(), frame_->width, frame_->height,
                                       static_cast<AVPixelFormat>(frame_->format), width, height, AV_PIX_FMT_RGB32,
                                       SWS_BILINEAR, nullptr, nullptr, nullptr));
    if (!scaler_) throw MediaError("its picture cannot be converted");
    const int* colours = sws_getCoefficients(frame_->colorspace);
    constexpr int UNCHANGED = 1 << 16;
    sws_setColorspaceDetails(scaler_.get(), colours, frame_->color_range == AVCOL_RANGE_JPEG, colours, 1, 0, UNCHANGED,
                             UNCHANGED);

    VideoFrame picture{time, picture_.reached, width, height, std::vector<std::uint32_t>(width * height)};
    std::uint8_t* const planes[4] = {reinterpret_cast<std::uint8_t*>(picture.pixels.data())};
    const int strides[4] = {width * 4};
    check(sws_scale(scaler_.get(), frame_->data, frame_->linesize, 0, frame_->height, planes, strides));
    return picture;
}

std::optional<MediaReader::Piece> MediaReader::takeSound() {
    const Owned<AVFrame, av_frame_free> converted(av_frame_alloc());
    if (!converted) check(AVERROR(ENOMEM));
    av_channel_layout_default(&converted->ch_layout, SoundChunk::SPEAKERS);
    converted->sample_rate = SoundChunk::RATE;
    converted->format = AV_SAMPLE_FMT_S16;
    if (frame_->ch_layout.order == AV_CHANNEL_ORDER_UNSPEC) {
        av_channel_layout_default(&frame_->ch_layout, frame_->ch_layout.nb_channels);
    }
    // The first call sets the resampler up from the two frames and allocates the output samples.
    if (swr_convert_frame(resampler_.get(), converted.get(), frame_.get()) < 0) {
        swr_close(resampler_.get());  // the format has changed: the next frame sets it anew
        return std::nullopt;
    }

    const auto* samples = reinterpret_cast<const std::int16_t*>(converted->data[0]);
    // nb_samples counts for one speaker, and the samples of all speakers are interleaved.
    SoundChunk chunk{timeOfFrame(sound_), {samples, samples + converted->nb_samples * SoundChunk::SPEAKERS}};
    sound_.reached = chunk.end();
    if (sound_.reached <= wantedFrom_) return std::nullopt;
    return chunk;
}

void MediaReader::seek(double seconds) {
    if (format_->pb) format_->pb->error = 0;  // what came before a break can be played again
    const auto stamp = static_cast<std::int64_t>((seconds + startOf(*format_)) * AV_TIME_BASE);
    check(av_seek_frame(format_.get(), -1, stamp, AVSEEK_FLAG_BACKWARD));
    for (Track* track : {&picture_, &sound_}) {
        // Flushing drops frames from the old position, and lets a decoder that was drained at the
        // end accept packets again.
        if (track->decoder) avcodec_flush_buffers(track->decoder.get());
        track->reached = 0;
    }
    wantedFrom_ = seconds;
    inputStatus_ = 0;
}

}  // namespace desktop
