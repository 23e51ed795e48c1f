#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace core {

/// Values to store by key, which are stored together.
using Writes = std::map<std::string, std::string, std::less<>>;

/// Letters, digits, underscores and hyphens: a key names one file directly in the store's folder.
bool isKey(std::string_view key);

/// Where the save store keeps its values. Opening a place that was written in another format empties it.
class SavePlace {
public:
    /// A file for each key, in "data/".
    static std::unique_ptr<SavePlace> inFiles();
    /// All keys in one local store.
    static std::unique_ptr<SavePlace> inLocalStore();

    virtual ~SavePlace() = default;

    virtual std::optional<std::string> read(std::string_view key) const = 0;
    /// Stores them all or none, even if the game is killed meanwhile: the next launch finds every value as it was or as
    /// it became. False when none could be stored.
    virtual bool write(const Writes& writes) = 0;
    /// Those under which something is stored.
    virtual std::vector<std::string> keys() const = 0;
    /// Every value stored, and while a group of writes has not reached all its files, the values they replace too.
    virtual std::vector<std::string> texts() const;
};

}  // namespace core
