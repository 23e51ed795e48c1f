#pragma once

#include <optional>

#include "device/audio.h"
#include "device/files.h"
#include "sim/event_record.h"

namespace sim {

/// Plays nothing, but each sound takes as long as its file. Sounds are named as the game names them: "FX_EAT",
/// "BG_START", "audio/dating/ATM.mp3".
class Speaker final : public device::Audio {
public:
    Speaker(const device::Files& bundle, EventRecord& record) : bundle_(bundle), record_(record) {}

    std::unique_ptr<device::Channel> play(const device::Playback& playback, runtime::Callback<> onComplete) override;

    /// What is playing now, oldest first.
    std::vector<std::string> playing() const;
    /// Nothing when the sound is not playing.
    std::optional<double> volumeOf(std::string_view name) const;

    bool hasFreeChannels = true;

private:
    struct Voice;

    const device::Files& bundle_;
    EventRecord& record_;
    std::vector<runtime::Weak<Voice>> voices_;
};

/// The bytes of a sound file of that length, for `Bundle::replace`.
std::string silence(int milliseconds);

}  // namespace sim
