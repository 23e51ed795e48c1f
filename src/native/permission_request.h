#pragma once

#include <string>
#include <vector>

#include "native/bridge.h"

namespace native {

struct Permission {
    std::string name;
    bool granted = false;
};

/// One answer to `requestPermission`.
struct PermissionResultEvent {
    static constexpr std::string_view PERMISSION_RESULT = "permission_result_event";

    Permission permission;
    std::string_view type = PERMISSION_RESULT;
};

/// Android's run-time permissions. Making the bridge anywhere else throws an `ExtensionError`: ask `isSupport` first.
class PermissionRequest final : public Bridge, public runtime::OnePerLaunch<PermissionRequest> {
public:
    static constexpr std::string_view EXTENSION_ID = "com.venmora.anes.permissionreq.PermissionRequest";

    static constexpr int GRANTED = 0;
    static constexpr int DENIED = -1;

    static constexpr std::string_view WRITER_FILE = "android.permission.WRITE_EXTERNAL_STORAGE";
    static constexpr std::string_view READ_FILE = "android.permission.READ_EXTERNAL_STORAGE";
    static constexpr std::string_view RECORD_AUDIO = "android.permission.RECORD_AUDIO";
    static constexpr std::string_view MODIFY_AUDIO_SETTINGS = "android.permission.MODIFY_AUDIO_SETTINGS";

    PermissionRequest();

    static bool isSupport();

    /// `GRANTED` or `DENIED`.
    int checkPermission(std::string_view name);
    /// Puts the system's question. The answers come through `results`, one for each name.
    void requestPermission(const std::vector<std::string_view>& names);

    runtime::Signal<const PermissionResultEvent&> results;

private:
    void onStatus(const device::Status& status) override;
};

}  // namespace native
