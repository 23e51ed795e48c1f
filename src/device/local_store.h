#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "device/value.h"

namespace device {

/// A small named record that is kept across launches, as a file in the app's storage. A damaged one reads as new.
class LocalStore {
public:
    /// The launch's one store of that name.
    static LocalStore& open(std::string_view name);

    explicit LocalStore(std::string_view name);

    /// Null when the store has no such field: `store["count"].integer().value_or(0)`.
    const Value& operator[](std::string_view field) const { return fields_[field]; }
    bool has(std::string_view field) const { return !fields_[field].isNull(); }
    void set(std::string_view field, Value value) { fields_.set(field, std::move(value)); }

    /// Writes the store, whole or not at all.
    bool flush();
    /// The text of a stored file that could not be read, until a flush replaces it.
    const std::optional<std::string>& unreadable() const { return unreadable_; }

private:
    std::string path_;
    Value fields_ = Value::Record();
    std::optional<std::string> unreadable_;
};

}  // namespace device
