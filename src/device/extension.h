#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

#include "device/value.h"
#include "runtime/signal.h"

namespace device {

/// What a native half reports unasked.
struct Status {
    std::string code;
    std::string level;
};

/// A native half is missing, or has refused a call.
class ExtensionError : public std::runtime_error {
public:
    using runtime_error::runtime_error;
};

/// The context of one native extension.
class Extension {
public:
    virtual ~Extension() = default;

    /// Gives null for a function without a result. May throw an `ExtensionError`.
    virtual Value call(std::string_view function, const Value::List& arguments) = 0;

    runtime::Signal<const Status&> reports;
};

/// The native extensions that are packaged with the app. This base has none.
class Extensions {
public:
    virtual ~Extensions() = default;

    /// The context, which lives as long as the device; null when the extension cannot be opened.
    virtual Extension* open(std::string_view /*id*/) { return nullptr; }
};

}  // namespace device
