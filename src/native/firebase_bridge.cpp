/*
 * Passes analytics events to the native half and logs an `ExtensionError` instead of letting it
 * reach the caller. A timed event is only a start time kept under its name until the stop, which
 * sends an ordinary event.
 */
#include "native/firebase_bridge.h"

#include <cmath>

#include "runtime/log.h"

namespace native {
namespace {

using device::Value;

int typeCodeOf(const Value& value) {
    if (value.text()) return FirebaseBridge::TYPE_STRING;
    return value.integer() ? FirebaseBridge::TYPE_INT : FirebaseBridge::TYPE_NUMBER;
}

}  // namespace

void FirebaseBridge::init() {
    try {
        call("init");
    } catch (const device::ExtensionError& error) {
        runtime::log("FirebaseBridge", error.what());
    }
}

void FirebaseBridge::logEventWithParams(std::string_view name, const Value::Record& parameters) {
    // The three lists grow in step, so one index describes one parameter: {"time", 1.23} gives
    // "time", 3 and 1.23.
    Value::List names, codes, values;
    for (const auto& [field, value] : parameters) {
        names.push_back(field);
        codes.push_back(typeCodeOf(value));
        values.push_back(value);
    }
    try {
        call("logEvent", {name, names, codes, values});
    } catch (const device::ExtensionError& error) {
        runtime::log("FirebaseBridge", error.what());  // a lost event must not disturb the play
    }
}

void FirebaseBridge::startTimeEvent(std::string_view name) {
    // Starting the same name again overwrites the earlier start.
    timeEvents_[std::string(name)] = runtime::now();
}

void FirebaseBridge::stopTimeEvent(std::string_view name) {
    const auto start = timeEvents_.find(name);
    if (start == timeEvents_.end()) return;
    // Rounds to hundredths of a second: 1234 ms gives 123, sent as 1.23.
    const double hundredths = std::round((runtime::now() - start->second) / 10.0);
    logEventWithParams(name, {{"time", hundredths / 100}});
}

}  // namespace native
