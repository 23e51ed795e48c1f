#pragma once

#include <string_view>

#include "core/vocabulary.h"
#include "device/value.h"
#include "runtime/launch.h"

namespace core {

/// The front door of analytics: each event goes to every service that the device has.
class LogApp final : public Service<LogApp> {
public:
    void init();

    /// `logEvent("拍照")`, `logEvent("钓鱼次数", {{"count", 3}})`.
    void logEvent(std::string_view name, const device::Value::Record& parameters = {});

    void startTimer(std::string_view name);
    void stopTimer(std::string_view name);
};

}  // namespace core
