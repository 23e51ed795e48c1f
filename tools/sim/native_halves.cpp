/*
 * Plays the native side of extensions with scripted functions and records each call.
 * `NativeHalves` creates a half on first use of its id, and the packaging methods for Android and
 * iOS script their defaults on top of a shared phone set. Handlers answer at once through their
 * return value, or later through a status report sent by a timer.
 */
#include "sim/native_halves.h"

#include "runtime/log.h"
#include "runtime/timers.h"

namespace sim {

using device::Value;

Value NativeHalf::call(std::string_view function, const Value::List& arguments) {
    record_.add(Kind::Native, runtime::concat(name_, ".", function), arguments);
    const auto scripted = functions_.find(function);
    // The function is copied before it runs, so a handler may replace its own entry without
    // destroying the closure being executed.
    return scripted == functions_.end() ? Value() : Function(scripted->second)(arguments);
}

void NativeHalf::answer(const std::string& function, Value result) {
    handle(function, [result = std::move(result)](const Value::List&) { return result; });
}

void NativeHalf::reportOn(const std::string& function, device::Status status) {
    handle(function, [this, status = std::move(status)](const Value::List&) {
        report(status);
        return Value();
    });
}

void NativeHalf::report(device::Status status) {
    runtime::after(0, {*this, [this, status = std::move(status)] { reports.emit(status); }});
}

NativeHalf& NativeHalves::operator[](std::string_view id) {
    // try_emplace builds a half only for a new id, and map nodes do not move, so references stay
    // valid while others are added.
    return halves_.try_emplace(std::string(id), id, record_).first->second;
}

device::Extension* NativeHalves::open(std::string_view id) {
    const auto found = halves_.find(id);
    return found == halves_.end() ? nullptr : &found->second;
}

void NativeHalves::packageForPhones() {
    (*this)[FIREBASE].handle("logEvent", [this](const Value::List& arguments) {
        record_.add(Kind::Analytics, arguments.at(0).text().value(), arguments);
        return Value();
    });

    NativeHalf& ads = (*this)[ADMOB];
    ads.reportOn("showSplash", {"LOGGING", "AD|SplashComplete"});
    ads.answer("isInBackground", true);

    NativeHalf& recorder = (*this)[RECORDER];
    recorder.answer("prepare", true);
    recorder.answer("startRecord", true);
    recorder.reportOn("startReplay", {"PlayComplete", ""});
}

void NativeHalves::packageForAndroid() {
    packageForPhones();
    NativeHalf& permissions = (*this)[PERMISSIONS];
    permissions.handle("checkPermission", [this](const Value::List& arguments) {
        return withheld.contains(arguments.at(0).text().value()) ? -1 : 0;
    });
    permissions.handle("requestPermission", [this](const Value::List& arguments) {
        answerPermissions(*arguments.at(0).list());
        return Value();
    });
}

void NativeHalves::packageForIOS() {
    packageForPhones();
    (*this)[CSJ].reportOn("init", {"LOGGING", "Closed Splash"});
    (*this)[TRACKING].reportOn("init", {"Message", ""});
}

void NativeHalves::answerPermissions(const Value::List& names) {
    std::string level;
    for (const Value& each : names) {
        const std::string name = each.text().value();
        // Asking grants a withheld permission unless it is in `refused`. A name that is refused
        // but not withheld still reports 0.
        if (!refused.contains(name)) withheld.erase(name);
        // For A granted and B both withheld and refused, the text is "A|0#B|-1".
        level += runtime::concat(level.empty() ? "" : "#", name, withheld.contains(name) ? "|-1" : "|0");
    }
    (*this)[PERMISSIONS].report({"Result", level});
}

}  // namespace sim
