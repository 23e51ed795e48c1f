#pragma once

#include <memory>
#include <string>

#include "runtime/callback.h"

namespace device {

/// One playing sound. Destroying it stops the sound, which then does not complete; its own callback may do that.
class Channel {
public:
    virtual ~Channel() = default;

    /// From 0 to 1.
    virtual void setVolume(double volume) = 0;
};

/// What to play, and how.
struct Playback {
    static constexpr int ENDLESS = 0;

    std::string file;  ///< in the bundle: "audio/fx/FX_EAT.mp3"
    double volume = 1;
    double startMs = 0;    ///< how much of the beginning is left out
    int plays = 1;         ///< how often an effect sounds, without a gap, before it completes
    bool isMusic = false;  ///< music starts over, without a gap, until it is stopped; one piece plays at a time
};

/// The speaker. Where there is none, sounds are silent but take their time and complete.
class Audio {
public:
    virtual ~Audio() = default;

    /// Null when the file cannot be played or no channel is free.
    virtual std::unique_ptr<Channel> play(const Playback& playback, runtime::Callback<> onComplete) = 0;
    /// Decodes a file now, so that it starts without delay later.
    virtual void preload(const std::string& /*file*/) {}
};

}  // namespace device
