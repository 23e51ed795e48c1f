/*
 * Records for a fixed time, gathers the levels that the native bridge reports, and turns their
 * mean into a rating. `record` settles the leave first, then `start` opens the bridge and sets the
 * timer whose end gives the rating. `stop` is the common end of recording and replay and also runs
 * before a new one begins. Callbacks hang on `activity_`, so cancelling it drops whatever is
 * pending.
 */
#include "books/microphone.h"

#include <charconv>
#include <numeric>

#include "books/story.h"
#include "core/os_info.h"
#include "core/sound_ctrller.h"
#include "native/permission_request.h"
#include "native/record_audio_bridge.h"
#include "runtime/chance.h"
#include "runtime/timers.h"

namespace books {
namespace {

using native::PermissionRequest;
using native::RecordAudioBridge;

constexpr Millis RECORDING_TIME = 3000;
constexpr double LOWEST_RATING = 0.3;

/// The mean levels that a voice must exceed. Each platform measures on a scale of its own.
struct Loudness {
    double bold;
    double clear;
    double audible;
};
constexpr Loudness IOS_LOUDNESS{0.03, 0.02, 0.005};
constexpr Loudness OTHER_LOUDNESS{8000, 6000, 300};

/// The user is asked once in a run, not once for each book.
struct Leave : OnePerLaunch<Leave> {
    bool isGiven = false;
    bool wasAsked = false;
};

bool hasPermissions() {
    // Other platforms have no such permissions to check here.
    if (!OSInfo::isAndroid()) return true;
    auto* permissions = native::findBridge<PermissionRequest>();
    const auto has = [&](std::string_view name) {
        return permissions->checkPermission(name) == PermissionRequest::GRANTED;
    };
    // The null check must stand first, since `has` uses the pointer.
    return permissions && has(PermissionRequest::RECORD_AUDIO) && has(PermissionRequest::MODIFY_AUDIO_SETTINGS);
}

}  // namespace

Microphone::Microphone()
    : bridge_(RecordAudioBridge::isSupport() ? native::findBridge<RecordAudioBridge>() : nullptr) {}

void Microphone::record(Callback<double> onRated) {
    // Ends an earlier recording or replay, so that its callback cannot arrive in the middle of
    // this one.
    stop();
    isRecording_ = true;
    levels_.clear();
    Leave& leave = Leave::getInstance();
    if (OSInfo::isIOS()) {
        leave.isGiven = bridge_ && bridge_->prepare();
    } else if (!leave.isGiven) {
        leave.isGiven = hasPermissions();
        // Asked at most once. After the answers `record` runs again: with leave it opens the
        // microphone, and after a refusal it finds `wasAsked` set and goes on to `start` without
        // it.
        if (!leave.isGiven && !std::exchange(leave.wasAsked, true)) {
            return askForPermissions({activity_, [this, onRated] { record(onRated); }});
        }
    }
    start(onRated);
}

void Microphone::askForPermissions(const Callback<>& then) {
    auto* permissions = native::findBridge<PermissionRequest>();
    // With nobody to ask, `record` is re-entered at once. It does not come back here, because
    // `wasAsked` is already set.
    if (!permissions) return then();
    // Two permissions are requested, so the second result is the one that goes on.
    permissions->results.add({activity_, [then, awaited = 2]() mutable {
                                  if (--awaited == 0) then();
                              }});
    permissions->requestPermission({PermissionRequest::RECORD_AUDIO, PermissionRequest::MODIFY_AUDIO_SETTINGS});
}

void Microphone::start(const Callback<double>& onRated) {
    // Without a bridge or leave just the timer below runs, no level arrives, and the rating is the
    // lowest.
    if (bridge_ && Leave::getInstance().isGiven) {
        SoundCtrller::getInstance().changeBgMulti(0);
        bridge_->status.add({activity_, [this](const device::Status& status) { noteLevel(status); }});
        if (!OSInfo::isIOS()) bridge_->prepare();  // on iOS that was the question for leave
        bridge_->startRecord();
        isOpen_ = true;
    }
    const auto finish = [this, onRated] {
        // Stopping comes before the rating is handed over: follow-read replays at once in that
        // callback, and refuses to while `isRecording` holds.
        stop();
        onRated(rating());
    };
    after(RECORDING_TIME, {activity_, finish});
}

void Microphone::noteLevel(const device::Status& status) {
    const std::string& words = status.level;  // "volume 42"
    const size_t blank = words.find(' ');
    // Reports of another kind, or without a blank before the number, are passed over.
    if (status.code != "Logging" || words.find("volume") == words.npos || blank == words.npos) return;
    double level = 0;
    const auto read = std::from_chars(words.data() + blank + 1, words.data() + words.size(), level);
    // Text that is no number, infinities and NaN are dropped, as one of them would spoil the mean.
    if (read.ec == std::errc() && std::isfinite(level)) levels_.push_back(level);
}

double Microphone::rating() const {
    // This also keeps the division below from dividing by zero.
    if (levels_.empty()) return LOWEST_RATING;
    const double mean = std::reduce(levels_.begin(), levels_.end()) / static_cast<double>(levels_.size());
    // The same mean reads differently by platform: 0.025 is clear on iOS and gives 0.75, while
    // elsewhere it is not even audible and gives 0.3.
    const Loudness& loudness = OSInfo::isIOS() ? IOS_LOUDNESS : OTHER_LOUDNESS;
    if (mean > loudness.bold) return 0.85;
    if (mean > loudness.clear) return 0.75;
    // An audible but unclear voice gets a rating by chance: a draw of 0.5 gives 0.3 + 0.205 =
    // 0.505.
    return mean > loudness.audible ? LOWEST_RATING + chance() * 0.41 : LOWEST_RATING;
}

void Microphone::replay(Callback<> then) {
    stop();
    if (!bridge_ || !Leave::getInstance().isGiven) return then();
    isReplaying_ = true;
    SoundCtrller::getInstance().changeBgMulti(0);
    const auto finish = [this, then] {
        // Cleared before `stop`, which would otherwise stop a replay that has already ended.
        isReplaying_ = false;
        stop();
        then();
    };
    bridge_->playComplete.add({activity_, finish});
    bridge_->startReplay();
}

void Microphone::stop() {
    activity_.cancel();
    isRecording_ = false;
    // The flags are set only where the bridge exists, so it needs no null check. Resetting them at
    // once lets `stop` be called any number of times.
    if (std::exchange(isOpen_, false)) bridge_->stopRecord();
    if (std::exchange(isReplaying_, false)) bridge_->stopReplay();
    // Recording and replay mute the music; it returns here, even when nothing was running.
    SoundCtrller::getInstance().changeBgMulti(MUSIC_WHILE_READING);
}

}  // namespace books
