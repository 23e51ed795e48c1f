#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace core {

/// Where the save store keeps its values. Opening a place that was written in another format empties it.
class SavePlace {
public:
    /// A file for each key, in "data/".
    static std::unique_ptr<SavePlace> inFiles();
    /// All keys in one local store.
    static std::unique_ptr<SavePlace> inLocalStore();

    virtual ~SavePlace() = default;

    virtual std::optional<std::string> read(std::string_view key) const = 0;
    virtual void write(std::string_view key, std::string_view value) = 0;
    /// Those under which something is stored.
    virtual std::vector<std::string> keys() const = 0;
};

}  // namespace core
