#pragma once

#include <string>
#include <string_view>

#include "core/vocabulary.h"
#include "device/audio.h"

namespace core {

/// The folder of the sound package: an id without a dot names the file "<id>.mp3" in it.
inline constexpr std::string_view SOUND_PACKAGE = "audio/fx/";

/// One effect, which plays from when it is made. Stopping or destroying it ends it without completion.
class FxSound final : public Owner {
public:
    /// `loops` is how often it plays, each time from `startMs` on; 0 is for ever. `onComplete` may destroy it.
    FxSound(std::string_view id, int loops, double startMs, double volume, Callback<> onComplete);

    /// False for a sound that could not start, and for one that has ended.
    bool isPlaying() const { return channel_ != nullptr; }
    void update(double volume);
    void stop();

private:
    void giveUp();
    void complete();

    bool isFile_;  // named by its path, not by an id of the sound package
    std::string file_;
    Callback<> onComplete_;
    std::unique_ptr<device::Channel> channel_;
};

}  // namespace core
