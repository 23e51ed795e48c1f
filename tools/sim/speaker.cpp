/*
 * Simulates audio output without sound. play() measures the file, records the start and gives the
 * caller the only owning pointer to a Voice, while voices_ keeps weak references. playing() and
 * volumeOf() skip entries that have gone null, and the next successful play() erases them. Finite
 * sound effects also get a timer that ends them.
 */
#include "sim/speaker.h"

#include "device/portable/sound_length.h"
#include "runtime/timers.h"

namespace sim {
namespace {

std::string soundName(std::string_view file) {
    constexpr std::string_view SUFFIX = ".mp3";
    for (const std::string_view folder : {"audio/fx/", "audio/bg/"}) {
        if (file.starts_with(folder) && file.ends_with(SUFFIX)) {
            // "audio/fx/FX_EAT.mp3" has 19 characters, so 19 - 9 - 4 leaves the 6 of "FX_EAT".
            return std::string(file.substr(folder.size(), file.size() - folder.size() - SUFFIX.size()));
        }
    }
    return std::string(file);
}

std::string littleEndian(int number, int size) {
    std::string bytes;
    // Lowest byte first: 1000 in 4 bytes becomes E8 03 00 00.
    for (; size > 0; --size, number >>= 8) bytes += static_cast<char>(number & 0xFF);
    return bytes;
}

}  // namespace

struct Speaker::Voice final : device::Channel, runtime::Owner {
    Voice(std::string name, double volume) : name(std::move(name)), volume(volume) {}

    void setVolume(double newVolume) override { volume = newVolume; }
    void finish() { cutLifeline(); }

    std::string name;
    double volume;
};

std::unique_ptr<device::Channel> Speaker::play(const device::Playback& playback, runtime::Callback<> onComplete) {
    const auto length = device::soundLength(bundle_.read(playback.file).value_or(""));
    // A refused sound is not recorded, and its onComplete never runs.
    if (!length || !hasFreeChannels) return nullptr;

    auto voice = std::make_unique<Voice>(soundName(playback.file), playback.volume);
    record_.add(playback.isMusic ? Kind::Music : Kind::Sound, voice->name);
    std::erase(voices_, nullptr);
    voices_.emplace_back(*voice);

    if (!playback.isMusic && playback.plays != device::Playback::ENDLESS) {
        const auto complete = [&finished = *voice, onComplete = std::move(onComplete)] {
            // Finishing comes first, since the callback may destroy the channel that this
            // reference points to.
            finished.finish();
            onComplete();
        };
        // A 500 ms file started at 200 and played twice ends after (500 - 200) * 2 = 600 ms. A
        // start past the end still counts 1 ms a play.
        runtime::after(std::max(*length - playback.startMs, 1.0) * playback.plays, {*voice, complete});
    }
    return voice;
}

std::vector<std::string> Speaker::playing() const {
    std::vector<std::string> names;
    for (const auto& voice : voices_) {
        if (voice) names.push_back(voice->name);
    }
    return names;
}

std::optional<double> Speaker::volumeOf(std::string_view name) const {
    for (const auto& voice : voices_) {
        if (voice && voice->name == name) return voice->volume;
    }
    return std::nullopt;
}

std::string silence(int milliseconds) {
    // A WAV file: plain samples, one channel, one byte for each millisecond.
    const std::string format = littleEndian(1, 2) + littleEndian(1, 2) + littleEndian(1000, 4) + littleEndian(1000, 4) +
                               littleEndian(1, 2) + littleEndian(8, 2);
    // The 36 covers the header bytes after the size field: 8 + 4 + 16 + 4 + 4. Unsigned 8-bit
    // samples rest at 0x80, not zero.
    return "RIFF" + littleEndian(36 + milliseconds, 4) + "WAVEfmt " + littleEndian(16, 4) + format + "data" +
           littleEndian(milliseconds, 4) + std::string(milliseconds, '\x80');
}

}  // namespace sim
