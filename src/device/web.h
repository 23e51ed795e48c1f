#pragma once

#include <memory>
#include <optional>
#include <string>

#include "runtime/callback.h"

namespace runtime {
class Picture;
}

namespace device {

class WebView;

/// The answer to a web request.
struct Reply {
    std::optional<std::string> body;  ///< text or bytes; nothing when the request failed or had an error status
    std::string error;                ///< why, then

    static Reply failure(std::string error) { return {.error = std::move(error)}; }
};

/// The world outside. Only http and https addresses are fetched, and those of the bundled site.
/// A request or a watch ends with its callback's owner.
class Web {
public:
    virtual ~Web() = default;

    /// A plain GET, limited in size and time. It is answered exactly once.
    virtual void get(const std::string& url, runtime::Callback<const Reply&> onReply) = 0;
    /// Like `get`, for a picture: null when it could not be fetched or decoded.
    virtual void getPicture(const std::string& url, runtime::Callback<std::shared_ptr<runtime::Picture>> onPicture) = 0;
    /// A reachability monitor: reports whether the address answers, once at first and then at each change.
    virtual void watch(const std::string& url, runtime::Callback<bool> onReachable) = 0;

    /// Opens the address outside the app: in a browser, a store or another app.
    virtual void openLink(const std::string& url) = 0;
    /// Never null.
    virtual std::unique_ptr<WebView> makeView() = 0;
};

}  // namespace device
