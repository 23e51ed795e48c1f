/*
 * Starts recordings and sorts the native reports into two signals, so that a listener for the end
 * of a replay need not look at codes.
 */
#include "native/record_audio_bridge.h"

#include "runtime/log.h"

namespace native {

RecordAudioBridge::RecordAudioBridge()
    : PhoneBridge(EXTENSION_ID, runtime::concat("Cant create extension with ID ", EXTENSION_ID), isSupport()) {}

bool RecordAudioBridge::startRecord() {
    runtime::log("RecordAudioBridge", isSupport() ? "call startrecord" : "cannot call start");
    // On an unsupported device this is false without a native call.
    return ask("startRecord");
}

void RecordAudioBridge::onStatus(const device::Status& report) {
    runtime::log("RecordAudioBridge", "event " + report.code);
    if (report.code == "PlayComplete") {
        playComplete.emit();
    } else {
        status.emit(report);
    }
}

}  // namespace native
