/*
 * Plays one effect on a device channel and reports its end once. The constructor either gets a
 * channel or goes to giveUp(), which decides whether the caller is still told of an end.
 */
#include "core/fx_sound.h"

#include "device/device.h"
#include "device/files.h"
#include "device/portable/sound_length.h"
#include "device/text.h"
#include "runtime/clock.h"
#include "runtime/log.h"

namespace core {

FxSound::FxSound(std::string_view id, int loops, double startMs, double volume, Callback<> onComplete)
    : isFile_(device::contains(id, ".")),
      file_(isFile_ ? std::string(id) : concat(SOUND_PACKAGE, id, ".mp3")),
      onComplete_(std::move(onComplete)) {
    if (device::current().bundle().exists(file_)) {
        channel_ = device::current().audio().play({.file = file_, .volume = volume, .startMs = startMs, .plays = loops},
                                                  {*this, &FxSound::complete});
    }
    if (!channel_) giveUp();
}

void FxSound::update(double volume) {
    if (channel_) channel_->setVolume(volume);
}

void FxSound::stop() {
    cutLifeline();
    channel_.reset();
}

void FxSound::giveUp() {
    const auto bytes = device::current().bundle().read(file_);
    if (bytes && device::soundLength(*bytes)) return;  // the sound is good: the device had no channel for it
    warn("FxSound", bytes ? "damaged" : "missing", " sound ", file_);

    // The intro and the books wait for their voices.
    if (isFile_) Clock::getInstance().frameEvent.addOnce({*this, &FxSound::complete});
}

void FxSound::complete() {
    channel_.reset();
    // Moved out first, because the callback may destroy this object.
    std::exchange(onComplete_, {})();
}

}  // namespace core
