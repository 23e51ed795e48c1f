#pragma once

#include <functional>
#include <map>
#include <set>

#include "device/extension.h"
#include "sim/event_record.h"

namespace sim {

/// The ids of the extensions that a phone has.
inline constexpr std::string_view PERMISSIONS = "com.venmora.anes.permissionreq.PermissionRequest";
inline constexpr std::string_view FIREBASE = "com.venmora.anes.firebase";
inline constexpr std::string_view ADMOB = "com.venmora.anes.admob";
inline constexpr std::string_view CSJ = "com.venmora.anes.csjios";
inline constexpr std::string_view TRACKING = "com.venmora.anes.att.ATTrackingManager";
inline constexpr std::string_view RECORDER = "com.venmora.anes.avr.RecordAudio";

/// Stands in for the native half of an extension. A call is recorded under the last word of the id and the function,
/// as in "admob.showSplash", and gives null unless it is scripted.
class NativeHalf final : public device::Extension, public runtime::Owner {
public:
    using Function = std::function<device::Value(const device::Value::List& arguments)>;

    NativeHalf(std::string_view id, EventRecord& record) : name_(id.substr(id.rfind('.') + 1)), record_(record) {}

    device::Value call(std::string_view function, const device::Value::List& arguments) override;

    // Each of these three replaces what the function did before.
    void handle(const std::string& function, Function body) { functions_[function] = std::move(body); }
    void answer(const std::string& function, device::Value result);
    void reportOn(const std::string& function, device::Status status);

    /// Sends a status report, which arrives as soon as time passes.
    void report(device::Status status);

private:
    std::string name_;
    EventRecord& record_;
    std::map<std::string, Function, std::less<>> functions_;
};

/// The extensions of a simulated device. Unless scripted otherwise they grant every permission and consent, have no ad
/// ready and end a splash at once.
class NativeHalves final : public device::Extensions {
public:
    explicit NativeHalves(EventRecord& record) : record_(record) {}

    void packageForAndroid();
    void packageForIOS();

    /// The extension of that id, which is packaged now if it was not.
    NativeHalf& operator[](std::string_view id);
    /// Takes an extension out. No launch may have opened it.
    void remove(std::string_view id) { halves_.erase(std::string(id)); }

    device::Extension* open(std::string_view id) override;

    /// The Android permissions that the app does not have, and those that the user refuses when asked.
    std::set<std::string, std::less<>> withheld;
    std::set<std::string, std::less<>> refused;

private:
    void packageForPhones();
    void answerPermissions(const device::Value::List& names);

    EventRecord& record_;
    std::map<std::string, NativeHalf, std::less<>> halves_;
};

}  // namespace sim
