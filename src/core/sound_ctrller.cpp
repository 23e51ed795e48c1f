/*
 * Plays effects from a map by key, and holds the ungrouped ones in a queue so that one sounds at a
 * time. Grouped requests start at once; the others start when no ungrouped effect plays, so
 * whatever may end one must look at the queue again. Erasing an entry stops its sound without
 * calling `done`. The volumes are worked out from the flags and factors whenever one of these
 * changes.
 */
#include "core/sound_ctrller.h"

#include <algorithm>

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

void SoundCtrller::showFx(std::string_view id, int loops, Callback<> done, bool grouped, Callback<> onStart,
                          double startMs) {
    play({std::string(id), std::string(id), loops, std::move(done), grouped, std::move(onStart), startMs});
}

void SoundCtrller::showFxWithId(std::string_view key, std::string_view id, int loops, Callback<> done) {
    play({std::string(key), std::string(id), loops, std::move(done), true, {}, 0});
}

void SoundCtrller::play(Request request) {
    std::erase_if(waiting_, [&](const Request& waiting) { return waiting.key == request.key; });
    if (request.grouped) {
        start(std::move(request));
    } else {
        // The playing effect of this key goes first, or the request would wait for the very sound
        // it replaces.
        fxList_.erase(request.key);
        waiting_.push_back(std::move(request));
    }
    // Needed after a grouped start too, as it may have replaced the ungrouped effect that the
    // queue waited for.
    startWaiting();
}

void SoundCtrller::start(Request request) {
    const auto onComplete = [this, key = request.key, done = std::move(request.done)] {
        fxList_.erase(key);
        // The queue moves on before `done` is called, so an ungrouped effect requested there comes
        // after those already waiting.
        startWaiting();
        done();
    };
    auto sound = std::make_unique<FxSound>(request.id, request.loops, request.startMs, fxVolume(),
                                           Callback<>{*this, onComplete});
    const bool sounds = sound->isPlaying();
    fxList_[request.key] = {std::move(sound), request.grouped};  // the one it replaces stops after it has started
    // The effect is in the map by now, so `onStart` can stop it by its key.
    if (sounds) request.onStart();
}

void SoundCtrller::startWaiting() {
    while (!waiting_.empty() && !ungroupedPlays()) {
        Request next = std::move(waiting_.front());
        // It leaves the queue before it starts, because `onStart` may request another effect and
        // so enter this loop again.
        waiting_.pop_front();
        start(std::move(next));
    }
}

bool SoundCtrller::ungroupedPlays() const {
    // One that could not start holds up nobody.
    return std::ranges::any_of(fxList_,
                               [](const auto& held) { return !held.second.grouped && held.second.sound->isPlaying(); });
}

void SoundCtrller::showClickFx() {
    showFx(concat("FX_CLICK", randomInt(1, 4)));
}

void SoundCtrller::stopFx(std::string_view key) {
    std::erase_if(waiting_, [&](const Request& waiting) { return waiting.key == key; });
    if (const auto held = fxList_.find(key); held != fxList_.end()) fxList_.erase(held);
    startWaiting();
}

void SoundCtrller::stopAllFxs() {
    waiting_.clear();
    fxList_.clear();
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

// Either flag alone silences everything, so clearing one while the other is set changes nothing.
// Unmuted, the music is at 0.8 * 0.8 = 0.64 by default, and a factor of 0.1 takes it to 0.08.
void SoundCtrller::applyVolumes() {
    music_.update(bgVolume());
    for (const auto& [key, held] : fxList_) held.sound->update(fxVolume());
}

}  // namespace core
