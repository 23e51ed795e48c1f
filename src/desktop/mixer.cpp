/*
 * Plays effects and music through SDL_mixer, each under a channel object that stops its sound when
 * destroyed. An effect borrows a free slot of tracks_ and shares its decoded samples with the
 * cache, while music is streamed and holds the single music_ pointer until newer music takes it.
 * When an effect ends, the audio thread only pushes an event; the slot is freed and the callback
 * run later, in deliver().
 */
#include "desktop/mixer.h"

#include <algorithm>
#include <cmath>

#include "runtime/log.h"
#include "runtime/turn.h"

namespace desktop {
namespace {

constexpr int RATE = 44100;
constexpr int SPEAKERS = 2;
constexpr Uint32 BYTES_PER_SAMPLE = SPEAKERS * sizeof(Sint16);
constexpr int BUFFER_SAMPLES = 1024;  // 23 ms
constexpr size_t MOST_DECODED_BYTES = 32 << 20;

bool openSpeaker() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
    // The last 0 allows the device no other format, so decoded sound has the one that
    // BYTES_PER_SAMPLE counts on.
    if (Mix_OpenAudioDevice(RATE, AUDIO_S16SYS, SPEAKERS, BUFFER_SAMPLES, nullptr, 0) == 0) return true;
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
}

int mixerVolume(double volume) {
    return static_cast<int>(std::lround(std::clamp(volume, 0.0, 1.0) * MIX_MAX_VOLUME));
}

/// Called on the audio thread. The sooner the game hears of an end, the smaller the gap before what follows.
void wakeMainLoop(int /*track*/) {
    SDL_Event event{.type = SDL_USEREVENT};
    SDL_PushEvent(&event);
}

void reportUnplayable(const std::string& file) {
    runtime::warn("Mixer", "cannot play ", file, ": ", Mix_GetError());
}

}  // namespace

/// Holds one track from its start until it ends or is destroyed.
class Mixer::Effect final : public device::Channel {
public:
    Effect(Mixer& mixer, int track, std::shared_ptr<Mix_Chunk> sound, const device::Playback& playback,
           runtime::Callback<> onComplete)
        : mixer_(mixer), track_(track), sound_(std::move(sound)), part_(*sound_), onComplete_(std::move(onComplete)) {
        // A start at 500 ms skips 22050 samples, which is 88200 bytes. Skipping whole samples
        // keeps left and right from swapping, and a start beyond the end leaves an empty part.
        const double samples = std::clamp<double>(playback.startMs * RATE / 1000, 0, part_.alen / BYTES_PER_SAMPLE);
        const Uint32 skipped = static_cast<Uint32>(samples) * BYTES_PER_SAMPLE;
        part_.abuf += skipped;
        part_.alen -= skipped;

        mixer_.tracks_[track_] = this;
        setVolume(playback.volume);
        // SDL_mixer counts the repeats after the first play, so 3 plays are 2 repeats, and -1
        // repeats without end.
        const int repeats = playback.plays == device::Playback::ENDLESS ? -1 : playback.plays - 1;
        Mix_PlayChannel(track_, &part_, repeats);  // refuses an empty part, which then has ended already
    }

    ~Effect() override { leaveTrack(); }

    void setVolume(double volume) override {
        if (holdsTrack()) Mix_Volume(track_, mixerVolume(volume));
    }

    void completeIfEnded() {
        if (Mix_Playing(track_)) return;
        // The slot is freed before the callback runs, so that the callback can start its next
        // sound on it.
        leaveTrack();
        runtime::runTurn(std::move(onComplete_));  // may destroy this
    }

private:
    bool holdsTrack() const { return mixer_.tracks_[track_] == this; }

    void leaveTrack() {
        if (!holdsTrack()) return;
        // Halted while part_ still exists, as the audio thread may read through it until then.
        Mix_HaltChannel(track_);
        mixer_.tracks_[track_] = nullptr;
    }

    Mixer& mixer_;
    int track_;
    // Keeps alive the samples that part_ points into, even once the cache has let go of them.
    std::shared_ptr<Mix_Chunk> sound_;
    Mix_Chunk part_;  ///< of `sound_`
    runtime::Callback<> onComplete_;
};

class Mixer::Music final : public device::Channel {
public:
    Music(Mixer& mixer, Mix_Music* stream, const device::Playback& playback) : mixer_(mixer), stream_(stream) {
        mixer_.music_ = this;
        setVolume(playback.volume);
        // The -1 loops without end, so there is no end to report, and play() passes no callback
        // on.
        if (Mix_FadeInMusicPos(stream, -1, 0, playback.startMs / 1000) != 0) reportUnplayable(playback.file);
    }

    ~Music() override {
        // Newer music may have taken music_ over, which the old one must not clear.
        if (mixer_.music_ == this) mixer_.music_ = nullptr;
    }

    void setVolume(double volume) override {
        if (mixer_.music_ == this) Mix_VolumeMusic(mixerVolume(volume));
    }

private:
    Mixer& mixer_;
    Handle<Mix_Music, Mix_FreeMusic> stream_;  ///< freeing it stops it
};

Mixer::Mixer(const device::FolderFiles& bundle) : bundle_(bundle) {
    if (!openSpeaker()) {
        // This driver takes samples as fast as a speaker would, so that sounds still take their time.
        runtime::warn("Mixer", "playing without sound: ", SDL_GetError());
        SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
        if (!openSpeaker()) throw SdlError("cannot start the mixer");
    }
    Mix_AllocateChannels(TRACKS);
    Mix_ChannelFinished(wakeMainLoop);
}

Mixer::~Mixer() {
    decoded_.clear();
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

std::unique_ptr<device::Channel> Mixer::play(const device::Playback& playback, runtime::Callback<> onComplete) {
    if (playback.isMusic) {
        SDL_RWops* source = open(playback.file);
        if (Mix_Music* stream = source ? Mix_LoadMUS_RW(source, SDL_TRUE) : nullptr) {
            return std::make_unique<Music>(*this, stream, playback);
        }
        reportUnplayable(playback.file);
        return nullptr;
    }
    auto sound = decode(playback.file);
    // With all 32 tracks taken the effect is not played, but its sound stays decoded for the next
    // call.
    const auto free = std::ranges::find(tracks_, nullptr);
    if (!sound || free == tracks_.end()) return nullptr;
    return std::make_unique<Effect>(*this, free - tracks_.begin(), std::move(sound), playback, std::move(onComplete));
}

void Mixer::deliver() {
    // A callback may start or destroy effects meanwhile: each slot is read as it is reached, and
    // tracks_ keeps its size.
    for (Effect* effect : tracks_) {
        if (effect) effect->completeIfEnded();
    }
}

std::shared_ptr<Mix_Chunk> Mixer::decode(const std::string& file) {
    if (const auto known = decoded_.find(file); known != decoded_.end()) return known->second;

    SDL_RWops* source = open(file);
    Mix_Chunk* sound = source ? Mix_LoadWAV_RW(source, SDL_TRUE) : nullptr;
    if (!sound) {
        reportUnplayable(file);
        return nullptr;
    }
    // Runs before the new sound is stored, which is therefore not counted and may take the total
    // past the limit.
    forgetIdleSounds();
    return decoded_[file] = std::shared_ptr<Mix_Chunk>(sound, Mix_FreeChunk);
}

void Mixer::forgetIdleSounds() {
    size_t bytes = 0;
    for (const auto& [file, sound] : decoded_) bytes += sound->alen;
    if (bytes > MOST_DECODED_BYTES) {
        // A count of one means that the cache alone holds the sound; those still held by an effect
        // stay, even over the limit.
        std::erase_if(decoded_, [](const auto& entry) { return entry.second.use_count() == 1; });
    }
}

SDL_RWops* Mixer::open(const std::string& file) const {
    if (const auto path = bundle_.locate(file)) return SDL_RWFromFile(path->c_str(), "rb");
    // Gives reportUnplayable() a cause to print, as Mix_GetError reads SDL's own error text.
    SDL_SetError("not a file of the game");
    return nullptr;
}

}  // namespace desktop
