/*
 * An interface for starting analytics and logging events; a timed event is started and ended by
 * name, with no handle passed between the two calls.
 */
#pragma once

#include <string_view>

#include "device/value.h"

namespace device {

/// The optional Flurry package.
class Analytics {
public:
    virtual ~Analytics() = default;

    virtual bool isSupported() const = 0;
    virtual void start(std::string_view apiKey, std::string_view version) = 0;
    virtual void logEvent(std::string_view name, const Value::Record& parameters) = 0;
    virtual void startTimedEvent(std::string_view name) = 0;
    virtual void endTimedEvent(std::string_view name) = 0;
};

}  // namespace device
