/*
 * Carries each text from its caller to the chosen place. Until use() sets place_, writes collect
 * in waiting_; after that they collect in held_ while a Unit lives, and otherwise go straight to
 * store(), which hands them over as one batch. A batch that fails lands in unstored_, which
 * texts() still reports. init() has to run first, since place_ is null before it and stays so
 * until any permission request is answered.
 */
#include "core/data_manager.h"

#include <algorithm>

#include "core/kept_aside.h"
#include "native/permission_request.h"
#include "runtime/log.h"

namespace core {
namespace {

using native::PermissionRequest;

constexpr std::array STORAGE_PERMISSIONS{PermissionRequest::WRITER_FILE, PermissionRequest::READ_FILE};

/// Keys come back from stored rows and become paths, so nothing else may pass.
bool checkedKey(std::string_view key) {
    if (isKey(key)) return true;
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
    // The count lives in the lambda between answers, hence mutable: with two permissions the first
    // answer makes it 1 and returns, the second makes it 2 and settles the place.
    bridge.results.add({asking_, [this, permissionCount = size_t{0}]() mutable {
                            if (++permissionCount < STORAGE_PERMISSIONS.size()) return;
                            asking_.cancel();
                            use(mayUseFiles() ? SavePlace::inFiles() : SavePlace::inLocalStore());
                        }});
    bridge.requestPermission({STORAGE_PERMISSIONS.begin(), STORAGE_PERMISSIONS.end()});
}

void DataManager::use(std::unique_ptr<SavePlace> place) {
    place_ = std::move(place);
    // place_ has to be set before this loop, because saveData() would otherwise put each value
    // back into waiting_.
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
    if (!checkedKey(key)) return std::nullopt;
    if (!place_) {
        warn("DataManager", "\"", key, "\" is read before the store has chosen its place");
        return std::nullopt;
    }
    // Held values win over stored ones, so code inside a unit reads back what it has just written.
    const auto held = held_.find(key);
    return held == held_.end() ? place_->read(key) : held->second;
}

std::vector<std::string> DataManager::keys() const {
    return place_ ? place_->keys() : std::vector<std::string>{};
}

std::vector<std::string> DataManager::texts() const {
    if (!place_) return {};
    std::vector<std::string> texts = place_->texts();
    std::ranges::move(keptAside(), std::back_inserter(texts));
    for (const auto& [key, value] : unstored_) texts.push_back(value);
    return texts;
}

void DataManager::markDamaged(std::string_view key) {
    if (checkedKey(key)) damaged_.emplace(key);
}

void DataManager::saveData(std::string_view key, std::string_view value) {
    if (!checkedKey(key)) return;
    if (!place_) {
        waiting_[std::string(key)] = value;
        return;
    }
    log("DataManager", key, value);
    if (units_ > 0) {
        held_.insert_or_assign(std::string(key), std::string(value));
    } else {
        store({{std::string(key), std::string(value)}});
    }
}

void DataManager::store(Writes writes) {
    // merge() below keeps entries that already exist, so an older failed value must go first or it
    // would outlive the newer one.
    for (const auto& [key, value] : writes) unstored_.erase(key);
    // An unchanged text is dropped here, so it neither costs a write nor uses up its key's damaged
    // mark.
    std::erase_if(writes, [&](const auto& write) { return place_->read(write.first) == write.second; });
    if (writes.empty()) return;
    for (const auto& [key, value] : writes) {
        const auto damaged = damaged_.find(key);
        if (damaged == damaged_.end()) continue;
        // One copy that fails holds back the whole batch, so that a unit is not stored in part.
        if (const auto text = place_->read(key); text && !keepAside(key, *text)) {
            warn("DataManager", "nothing is stored, because the damaged record \"", key, "\" cannot be kept aside");
            return unstored_.merge(std::move(writes));
        }
        damaged_.erase(damaged);
    }
    if (!place_->write(writes)) unstored_.merge(std::move(writes));
}

DataManager::Unit::Unit() : exceptions_(std::uncaught_exceptions()) {
    ++DataManager::getInstance().units_;
}

DataManager::Unit::~Unit() {
    DataManager& store = DataManager::getInstance();
    if (--store.units_ > 0) return;
    Writes held = std::exchange(store.held_, {});
    // Compared with the count at construction, not with zero: a unit made while one exception is
    // unwinding records 1, and still stores if the count is 1 when it ends.
    if (std::uncaught_exceptions() > exceptions_) {
        warn("DataManager", "a save that was cut short is not stored");
    } else if (!held.empty()) {
        store.store(std::move(held));
    }
}

}  // namespace core
