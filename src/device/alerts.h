#pragma once

#include <optional>
#include <string>

#include "runtime/callback.h"

namespace device {

/// A native dialog with one or two buttons.
struct Alert {
    struct Button {
        std::string label;
        runtime::Callback<> onPress;
    };

    std::string title;
    std::string message;
    Button ok;
    std::optional<Button> cancel;
};

/// The optional native alert package.
class Alerts {
public:
    virtual ~Alerts() = default;

    virtual void show(Alert alert) = 0;
};

}  // namespace device
