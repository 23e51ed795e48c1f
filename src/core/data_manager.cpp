#include "core/data_manager.h"

#include <algorithm>

#include "native/permission_request.h"
#include "runtime/log.h"

namespace core {
namespace {

using native::PermissionRequest;

constexpr std::array STORAGE_PERMISSIONS{PermissionRequest::WRITER_FILE, PermissionRequest::READ_FILE};

/// Keys come back from stored rows and become paths, so nothing else may pass.
bool isKey(std::string_view key) {
    constexpr std::string_view ALLOWED = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789_-";
    if (key.find_first_not_of(ALLOWED) == std::string_view::npos) return !key.empty();
    warn("DataManager", "not a key: ", key);
    return false;
}

bool mayUseFiles() {
    if (!PermissionRequest::isSupport()) return true;
    try {
        return std::ranges::all_of(STORAGE_PERMISSIONS, [](std::string_view name) {
            return PermissionRequest::getInstance().checkPermission(name) == PermissionRequest::GRANTED;
        });
    } catch (const device::ExtensionError& error) {
        warn("DataManager", error.what());
        return true;  // nobody can be asked, so nobody has refused
    }
}

}  // namespace

void DataManager::init() {
    if (mayUseFiles()) {
        use(SavePlace::inFiles());
    } else {
        askForPermissions();
    }
}

void DataManager::askForPermissions() {
    auto& bridge = PermissionRequest::getInstance();
    bridge.results.add({asking_, [this, permissionCount = size_t{0}]() mutable {
                            if (++permissionCount < STORAGE_PERMISSIONS.size()) return;
                            asking_.cancel();
                            use(mayUseFiles() ? SavePlace::inFiles() : SavePlace::inLocalStore());
                        }});
    bridge.requestPermission({STORAGE_PERMISSIONS.begin(), STORAGE_PERMISSIONS.end()});
}

void DataManager::use(std::unique_ptr<SavePlace> place) {
    place_ = std::move(place);
    for (const auto& [key, value] : std::exchange(waiting_, {})) {
        if (place_->read(key)) {
            warn("DataManager", "a write made before the store could be read is dropped: \"", key, "\" holds a value");
        } else {
            saveData(key, value);
        }
    }
    for (const Callback<>& callback : std::exchange(whenReady_, {})) callback();
}

void DataManager::whenReady(Callback<> callback) {
    if (isReady()) return callback();
    whenReady_.push_back(std::move(callback));
}

std::optional<std::string> DataManager::readData(std::string_view key) const {
    if (!isKey(key)) return std::nullopt;
    if (!place_) {
        warn("DataManager", "\"", key, "\" is read before the store has chosen its place");
        return std::nullopt;
    }
    return place_->read(key);
}

std::vector<std::string> DataManager::keys() const {
    return place_ ? place_->keys() : std::vector<std::string>{};
}

void DataManager::markDamaged(std::string_view key) {
    if (isKey(key)) damaged_.emplace(key);
}

void DataManager::saveData(std::string_view key, std::string_view value) {
    if (!isKey(key)) return;
    if (!place_) {
        waiting_[std::string(key)] = value;
        return;
    }
    log("DataManager", key, value);
    if (place_->read(key) != value) place_->write(key, value);
}

}  // namespace core
