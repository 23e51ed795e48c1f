#pragma once

#include <string>

#include "runtime/geometry.h"
#include "runtime/signal.h"

namespace device {

/// A page's wish to go to another address.
struct Navigation {
    std::string url;
    bool cancelled = false;
};

/// A web page laid over the app.
class WebView {
public:
    virtual ~WebView() = default;

    virtual void load(const std::string& url) = 0;
    /// Stops loading. The page stays as it is.
    virtual void stop() = 0;

    /// Shows the view in a rectangle of the screen, or moves it there.
    virtual void attach(const runtime::Rect& viewPort) = 0;
    virtual void detach() = 0;
    virtual bool isAttached() const = 0;

    runtime::Signal<Navigation&> navigating;
    runtime::Signal<const std::string&> failed;  ///< with the error's text
};

}  // namespace device
