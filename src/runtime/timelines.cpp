/*
 * Steps each playing clip once, after the due hooks have run and clips that ended or stopped have
 * been dropped.
 */
#include "runtime/timelines.h"

namespace runtime {

void Timelines::advance() {
    runHooks();
    std::erase_if(playing_, [](const Weak<Clip>& clip) {
        if (clip) clip->listedAsPlaying_ = clip->playing_;
        return !clip || !clip->playing_;
    });
    // The count is fixed beforehand: a clip added on the way waits for the next call.
    for (size_t index = 0, count = playing_.size(); index < count; ++index) {
        Clip* clip = playing_[index].get();
        if (clip && clip->playing_) clip->advance();
    }
}

void Timelines::runHooks() {
    while (!hooksDue_.empty()) {
        Clip* clip = hooksDue_.front().get();
        hooksDue_.pop_front();
        if (clip) clip->runHook();
    }
}

}  // namespace runtime
