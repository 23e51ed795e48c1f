#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "core/save_place.h"
#include "core/vocabulary.h"
#include "runtime/launch.h"

namespace core {

/// The save store: texts by key, kept across launches. A key is made of letters, digits, underscores and hyphens;
/// any other reads as nothing stored and writes nothing.
class DataManager final : public Service<DataManager> {
public:
    /// Chooses the place for this launch: files, or a local store when Android refuses them.
    /// Until the user has answered, reads give nothing and writes wait.
    void init();

    std::optional<std::string> readData(std::string_view key) const;
    /// A write that fails leaves the old value.
    void saveData(std::string_view key, std::string_view value);

private:
    void askForPermissions();
    void use(std::unique_ptr<SavePlace> place);

    std::unique_ptr<SavePlace> place_;
    std::map<std::string, std::string> waiting_;
    Scope asking_;
};

inline std::optional<std::string> readData(std::string_view key) {
    return DataManager::getInstance().readData(key);
}

inline void saveData(std::string_view key, std::string_view value) {
    DataManager::getInstance().saveData(key, value);
}

}  // namespace core
