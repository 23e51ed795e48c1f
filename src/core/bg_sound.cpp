/*
 * Holds at most one music channel and swaps it when the id changes; the volume is pushed to it
 * through update().
 */
#include "core/bg_sound.h"

#include "core/vocabulary.h"
#include "device/device.h"
#include "device/files.h"
#include "runtime/log.h"

namespace core {

void BgSound::changeSound(std::string_view id, double volume) {
    if (id == soundId_) return;
    // Remembered before the file check, so a missing track warns once, not on each repeated
    // request.
    soundId_ = id;
    channel_.reset();

    const std::string file = concat("audio/bg/", id, ".mp3");
    if (!device::current().bundle().exists(file)) return warn("BgSound", "missing music ", file);
    channel_ = device::current().audio().play({.file = file, .volume = volume, .isMusic = true}, {});
}

void BgSound::update(double volume) {
    if (channel_) channel_->setVolume(volume);
}

}  // namespace core
