#pragma once

#include <functional>
#include <list>
#include <string>

#include <curl/curl.h>

#include "desktop/sdl.h"
#include "device/web.h"

namespace desktop {

struct TransferLimits {
    size_t bytes = 16 << 20;
    long milliseconds = 30'000;
};

/// One request over http or https.
struct Request {
    std::string url;
    bool isProbe = false;            ///< asks for no body, and is content with any answer
    std::function<bool()> isWanted;  ///< once this says no, the request is dropped unanswered
    std::function<void(const device::Reply&)> onReply;
};

/// The requests under way. No call waits for the network.
class Transfers {
public:
    explicit Transfers(TransferLimits limits);
    ~Transfers();

    void start(Request request);
    bool busy() const { return !running_.empty(); }
    /// Moves every transfer on, and answers those that have ended.
    void deliver();

private:
    class Transfer;

    TransferLimits limits_;
    Handle<CURLM, curl_multi_cleanup> multi_;
    std::list<Transfer> running_;
};

}  // namespace desktop
