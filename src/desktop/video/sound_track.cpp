/*
 * Hands a video's sound to the speaker in step with the picture's time. follow() drops chunks that
 * are over, restarts the queue if it has strayed, and then queues the chunks still waiting.
 * queued_ counts the chunks at the front of the list that were handled, and queuedUntil_ is the
 * video time at which the queued sound ends.
 */
#include "desktop/video/sound_track.h"

#include <algorithm>
#include <cmath>

#include "desktop/sdl.h"
#include "runtime/log.h"

namespace desktop {
namespace {

constexpr double MOST_DRIFT = 0.08;     // seconds; more would show on the lips
constexpr double SMALLEST_GAP = 0.005;  // less is only the rounding of time stamps

class SdlQueue final : public SampleQueue {
public:
    explicit SdlQueue(SDL_AudioDeviceID device) : device_(device) { SDL_PauseAudioDevice(device_, 0); }
    ~SdlQueue() override { SDL_CloseAudioDevice(device_); }

    void add(std::span<const std::int16_t> samples) override {
        SDL_QueueAudio(device_, samples.data(), samples.size_bytes());
    }
    void clear() override { SDL_ClearQueuedAudio(device_); }
    double secondsQueued() const override {
        constexpr double BYTES_PER_SECOND = SoundChunk::RATE * SoundChunk::SPEAKERS * sizeof(std::int16_t);
        return SDL_GetQueuedAudioSize(device_) / BYTES_PER_SECOND;
    }

private:
    SDL_AudioDeviceID device_;
};

size_t samplesIn(double seconds) {
    // Rounding comes before the multiplication, so the count always covers all speakers and the
    // channels cannot swap.
    return static_cast<size_t>(std::lround(seconds * SoundChunk::RATE)) * SoundChunk::SPEAKERS;
}

}  // namespace

std::unique_ptr<SampleQueue> openSampleQueue() {
    const SDL_AudioSpec wanted{
        .freq = SoundChunk::RATE, .format = AUDIO_S16SYS, .channels = SoundChunk::SPEAKERS, .samples = 1024};
    if (const auto device = SDL_OpenAudioDevice(nullptr, 0, &wanted, nullptr, 0)) {
        return std::make_unique<SdlQueue>(device);
    }
    runtime::warn("Video", "playing without sound: ", SDL_GetError());
    return nullptr;
}

void SoundTrack::follow(double time) {
    for (; !chunks_.empty() && chunks_.front().end() <= time; chunks_.pop_front()) {
        // The index must move with the front of the list, or chunks would be skipped.
        if (queued_ > 0) --queued_;
    }
    if (!speaker_) return;

    const double left = speaker_->secondsQueued();
    // queuedUntil_ - left is the time now being heard. With 5.0 and 0.2 left that is 4.8; a
    // picture at 4.9 is 0.1 away, so the sound starts again.
    if (left == 0 || std::abs(queuedUntil_ - left - time) > MOST_DRIFT) {
        hush();
        queuedUntil_ = time;
    }
    for (; queued_ < chunks_.size(); ++queued_) queue(chunks_[queued_], time);
}

/// Silence fills a gap before the chunk, and what of it is already past is left out.
void SoundTrack::queue(const SoundChunk& chunk, double time) {
    if (chunk.end() <= queuedUntil_ || chunk.time > time + 2 * LEAD) return;
    const double gap = chunk.time - queuedUntil_;
    if (gap > SMALLEST_GAP) speaker_->add(std::vector<std::int16_t>(samplesIn(gap)));
    // A chunk that starts 0.1 seconds before queuedUntil_ loses its first 0.1 seconds. The minimum
    // keeps subspan() within the chunk.
    const size_t past = gap < -SMALLEST_GAP ? std::min(samplesIn(-gap), chunk.samples.size()) : 0;
    speaker_->add(std::span(chunk.samples).subspan(past));
    queuedUntil_ = chunk.end();
}

void SoundTrack::hush() {
    if (speaker_) speaker_->clear();
    // The chunks stay, so the next follow() can queue them again from the picture's time.
    queued_ = 0;
}

void SoundTrack::clear() {
    hush();
    chunks_.clear();
}

}  // namespace desktop
