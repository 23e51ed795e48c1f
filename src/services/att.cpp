/*
 * Runs `goOn` at once unless iOS offers a consent context; listening starts before `init`, so no
 * answer is missed.
 */
#include "services/att.h"

#include "native/at_tracking_manager.h"

namespace services {

void ATT::onReady(Callback<> goOn) {
    if (!isIOS()) return goOn();
    auto& consent = native::ATTrackingManager::getInstance();
    if (!consent.hasContext()) return goOn();

    consent.answered.addOnce(std::move(goOn));
    consent.init();
}

}  // namespace services
