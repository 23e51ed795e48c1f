/*
 * Holds an alert until a simulated press takes it and runs its button's handler.
 */
#include "sim/optional_packages.h"

#include "runtime/turn.h"

namespace sim {

void Dialogs::show(device::Alert alert) {
    record_.add(Kind::Native, "alert.show", {alert.title, alert.message});
    shown = std::move(alert);
}

void Dialogs::pressOk() {
    // Emptied before the handler runs, so an alert it opens stays.
    runtime::runTurn(std::exchange(shown, {}).value().ok.onPress);
}

void Dialogs::pressCancel() {
    runtime::runTurn(std::exchange(shown, {}).value().cancel.value().onPress);
}

}  // namespace sim
