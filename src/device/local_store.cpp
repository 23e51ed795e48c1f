/*
 * Keeps small records as JSON files under "stores/": a store reads its file once, when it is
 * built, and what is set later lives in memory alone until `flush` writes it.
 */
#include "device/local_store.h"

#include "device/device.h"
#include "device/files.h"
#include "runtime/launch.h"
#include "runtime/log.h"

namespace device {
namespace {

struct OpenStores : runtime::OnePerLaunch<OpenStores> {
    std::map<std::string, LocalStore> byName;
};

}  // namespace

LocalStore& LocalStore::open(std::string_view name) {
    // Only a new name builds a store and so reads a file. Map nodes stay put, so references given
    // out earlier survive the opening of further stores.
    return OpenStores::getInstance().byName.try_emplace(std::string(name), name).first->second;
}

LocalStore::LocalStore(std::string_view name) : path_(runtime::concat("stores/", name, ".json")) {
    const auto text = current().storage().read(path_);
    if (!text) return;
    if (auto stored = Value::fromJson(*text); stored && stored->record()) {
        fields_ = std::move(*stored);
    } else {
        runtime::warn("LocalStore", name, " is damaged and starts anew");
        unreadable_ = *text;
    }
}

bool LocalStore::flush() {
    if (!current().storage().write(path_, fields_.toJson())) return false;
    unreadable_.reset();
    return true;
}

}  // namespace device
