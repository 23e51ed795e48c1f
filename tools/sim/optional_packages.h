#pragma once

#include "device/alerts.h"
#include "device/analytics.h"
#include "sim/event_record.h"

namespace sim {

/// The alert package. An alert is recorded as the native call "alert.show", and stays until a button is pressed.
class Dialogs final : public device::Alerts {
public:
    explicit Dialogs(EventRecord& record) : record_(record) {}

    void show(device::Alert alert) override;
    void pressOk();
    void pressCancel();

    bool isPackaged = false;
    std::optional<device::Alert> shown;

private:
    EventRecord& record_;
};

/// The Flurry package. Its calls are recorded as native ones: "flurry.logEvent".
class Flurry final : public device::Analytics {
public:
    explicit Flurry(EventRecord& record) : record_(record) {}

    bool isSupported() const override { return supported; }
    void start(std::string_view apiKey, std::string_view version) override { note("start", {apiKey, version}); }
    void logEvent(std::string_view name, const device::Value::Record& parameters) override {
        note("logEvent", {name, parameters});
    }
    void startTimedEvent(std::string_view name) override { note("startTimedEvent", {name}); }
    void endTimedEvent(std::string_view name) override { note("endTimedEvent", {name}); }

    bool isPackaged = false;
    bool supported = true;

private:
    void note(const std::string& function, device::Value::List arguments) {
        record_.add(Kind::Native, "flurry." + function, std::move(arguments));
    }

    EventRecord& record_;
};

}  // namespace sim
