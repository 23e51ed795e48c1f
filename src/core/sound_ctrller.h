#pragma once

#include <deque>
#include <map>

#include "core/bg_sound.h"
#include "core/fx_sound.h"
#include "runtime/launch.h"

namespace core {

/// The front door of all sound: effects by id, one piece of music, and the rules for their volumes.
/// An id is a name in the sound package ("FX_EAT") or, with a dot, a file ("audio/dating/ATM.mp3").
class SoundCtrller final : public Service<SoundCtrller> {
public:
    static constexpr int ENDLESS = 0;  ///< as a number of loops
    static constexpr double NORMAL_BG_MULTI = 0.8;

    /// Readies the sound package, and calls back later whether it was there or not.
    void loadSoundPackage(Callback<> onArrival);

    /// Plays the effect `loops` times, each from `startMs` on, and then calls `done`. It replaces a playing or waiting
    /// effect of the same id. An effect that is not `grouped` waits until no other such effect plays, which keeps
    /// voices from talking over each other; `onStart` tells when it begins to sound.
    void showFx(std::string_view id, int loops = 1, Callback<> done = {}, bool grouped = true, Callback<> onStart = {},
                double startMs = 0);
    /// The same, under a key of the caller's choice.
    void showFxWithId(std::string_view key, std::string_view id, int loops = 1, Callback<> done = {});
    /// One of the four clicks, by chance.
    void showClickFx();
    /// A stopped effect does not call back, and one that waits never starts.
    void stopFx(std::string_view key);
    void stopAllFxs();

    void showMusic(std::string_view id) { music_.changeSound(id, bgVolume()); }

    /// Silence in the background and during a full-screen ad. A flag, not a count: the last call wins.
    void autoMute(bool mute);
    /// Silence while a cartoon plays.
    void videoMute(bool mute);
    /// Ducks the music.
    void changeBgMulti(double factor);
    void setBgVolume(double base);

    double bgVolume() const { return isMute() ? 0 : bgVolume_ * bgMulti_; }
    double fxVolume() const { return isMute() ? 0 : 1; }

private:
    struct Request {
        std::string key;
        std::string id;
        int loops;
        Callback<> done;
        bool grouped;
        Callback<> onStart;
        double startMs;
    };

    struct Held {
        std::unique_ptr<FxSound> sound;
        bool grouped;
    };

    bool isMute() const { return isAutoMute_ || isVideoMute_; }
    void applyVolumes();
    void play(Request request);
    void start(Request request);
    void startWaiting();
    bool ungroupedPlays() const;

    std::map<std::string, Held, std::less<>> fxList_;
    std::deque<Request> waiting_;  // ungrouped effects, in the order they were asked for
    BgSound music_;
    double bgVolume_ = 0.8;
    double bgMulti_ = NORMAL_BG_MULTI;
    bool isAutoMute_ = false;
    bool isVideoMute_ = false;
};

inline void showFx(std::string_view id, int loops = 1, Callback<> done = {}, bool grouped = true,
                   Callback<> onStart = {}, double startMs = 0) {
    SoundCtrller::getInstance().showFx(id, loops, std::move(done), grouped, std::move(onStart), startMs);
}

inline void showClickFx() {
    SoundCtrller::getInstance().showClickFx();
}

inline void stopFx(std::string_view key) {
    SoundCtrller::getInstance().stopFx(key);
}

}  // namespace core
