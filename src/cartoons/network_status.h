#pragma once

#include "cartoons/vocabulary.h"
#include "core/listener.h"
#include "runtime/launch.h"

namespace cartoons {

/// Waits, without a time-out, until the network is first found.
class NetworkStatus final : public Service<NetworkStatus> {
public:
    struct Notice {
        std::string_view message;
    };

    void init();
    bool available() const { return available_; }
    /// Calls back once: when the network is found or, with an empty notice, at once if it has been.
    void checkAvailable(Callback<const Notice&> onAvailable);

private:
    void onStatus(bool isReachable);
    void found();

    bool available_ = false;
    Listener<Notice> listener_{"NET"};
    Scope monitors_;
};

}  // namespace cartoons
