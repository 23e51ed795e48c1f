#pragma once

#include <vector>

#include "books/vocabulary.h"
#include "device/extension.h"

namespace native {
class RecordAudioBridge;
}

namespace books {

/// Records the child for three seconds, rates how boldly they spoke, and plays it back. The music is silent meanwhile.
class Microphone {
public:
    Microphone();

    /// Gives a rating from 0.3 to 0.85. Without leave to record it waits just as long, and gives the lowest.
    void record(Callback<double> onRated);
    bool isRecording() const { return isRecording_; }

    /// Calls back at once when there is nothing to hear.
    void replay(Callback<> then);

    /// Ends a recording or a replay without its callback.
    void stop();

private:
    void askForPermissions(const Callback<>& then);
    void start(const Callback<double>& onRated);
    void noteLevel(const device::Status& status);
    double rating() const;

    native::RecordAudioBridge* bridge_;  // null on a device that cannot record
    std::vector<double> levels_;
    bool isRecording_ = false;  // from the question for leave until the rating
    bool isOpen_ = false;
    bool isReplaying_ = false;
    Scope activity_;
};

}  // namespace books
