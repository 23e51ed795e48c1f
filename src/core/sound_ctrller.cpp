#include "core/sound_ctrller.h"

#include "device/device.h"
#include "device/files.h"
#include "runtime/chance.h"
#include "runtime/log.h"
#include "runtime/timers.h"

namespace core {

void SoundCtrller::loadSoundPackage(Callback<> onArrival) {
    const auto load = [onArrival = std::move(onArrival)] {
        const auto names = device::current().bundle().list(SOUND_PACKAGE);
        if (names.empty()) warn("SoundCtrller", "can't load the sound package ", SOUND_PACKAGE);
        for (const std::string& name : names) {
            if (name.ends_with(".mp3")) device::current().audio().preload(concat(SOUND_PACKAGE, name));
        }
        onArrival();
    };
    after(0, {*this, load});
}

void SoundCtrller::showFx(std::string_view id, int loops, Callback<> done) {
    showFxWithId(id, id, loops, std::move(done));
}

void SoundCtrller::showFxWithId(std::string_view key, std::string_view id, int loops, Callback<> done) {
    const auto onComplete = [this, key = std::string(key), done = std::move(done)] {
        fxList_.erase(key);
        done();
    };
    fxList_[std::string(key)] = std::make_unique<FxSound>(id, loops, fxVolume(), Callback<>{*this, onComplete});
}

void SoundCtrller::showClickFx() {
    showFx(concat("FX_CLICK", randomInt(1, 4)));
}

void SoundCtrller::stopFx(std::string_view key) {
    fxList_.erase(std::string(key));
}

void SoundCtrller::autoMute(bool mute) {
    isAutoMute_ = mute;
    applyVolumes();
}

void SoundCtrller::videoMute(bool mute) {
    isVideoMute_ = mute;
    applyVolumes();
}

void SoundCtrller::changeBgMulti(double factor) {
    bgMulti_ = factor;
    applyVolumes();
}

void SoundCtrller::setBgVolume(double base) {
    bgVolume_ = base;
    applyVolumes();
}

void SoundCtrller::applyVolumes() {
    music_.update(bgVolume());
    for (const auto& [key, sound] : fxList_) sound->update(fxVolume());
}

}  // namespace core
