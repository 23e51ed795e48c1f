#pragma once

#include "native/phone_bridge.h"

namespace native {

/// The bridge to the native extension that records a child's voice and plays it back.
class RecordAudioBridge final : public PhoneBridge, public runtime::OnePerLaunch<RecordAudioBridge> {
public:
    static constexpr std::string_view EXTENSION_ID = "com.venmora.anes.avr.RecordAudio";
    static constexpr std::string_view EVENT_PLAY_COMPLETE = "audio_play_complete";

    static bool isSupport() { return isPhone(); }

    RecordAudioBridge();

    /// Whether recording can start.
    bool prepare() { return ask("prepare"); }
    bool startRecord();
    void stopRecord() { call("stopRecord"); }
    void startReplay() { call("startReplay"); }
    void stopReplay() { call("stopReplay"); }

    /// `EVENT_PLAY_COMPLETE`: the replay has ended.
    runtime::Signal<> playComplete;
    /// Every other report. While recording, the code "Logging" brings the loudness: "volume 42".
    runtime::Signal<const device::Status&> status;

private:
    void onStatus(const device::Status& report) override;
};

}  // namespace native
