#pragma once

#include "device/local_store.h"
#include "runtime/launch.h"
#include "services/vocabulary.h"

namespace services {

/// The maker's remote switch for promotion in Google Play builds. Its last known position is kept across launches.
class GPStatus final : public Service<GPStatus> {
public:
    GPStatus();

    /// Asks the server for the switch, except on iOS.
    void check();
    /// Whether the maker's other apps may be promoted. Off Android they always may.
    bool isAvaliable() const;

private:
    void onReply(const device::Value& reply);

    device::LocalStore& store_ = device::LocalStore::open("gpstatus");
};

}  // namespace services
