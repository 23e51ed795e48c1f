#pragma once

#include <string_view>

#include "device/extension.h"
#include "runtime/launch.h"

namespace native {

/// The game's half of a native extension: it opens the context, makes the calls and hears the status reports.
class Bridge : public runtime::Owner {
public:
    virtual ~Bridge() = default;

    bool hasContext() const { return context_ != nullptr; }

protected:
    /// Goes on without a context when the extension cannot be opened.
    explicit Bridge(std::string_view extensionId);
    /// Throws an `ExtensionError` with the text `failure` when the extension cannot be opened.
    Bridge(std::string_view extensionId, std::string_view failure);

    /// Without a context, a call is skipped and gives null.
    device::Value call(std::string_view function, const device::Value::List& arguments = {});

    virtual void onStatus(const device::Status&) {}

private:
    device::Extension* context_;
};

}  // namespace native
