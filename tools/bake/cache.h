#pragma once

#include <optional>
#include <string>

#include "bake/sheet.h"

namespace bake {

/// Baked sheets, kept under a hash of all that went into them, so that presets and checkouts share the work.
/// A cache that is damaged or cannot be written only costs time.
class Cache {
public:
    /// `bakerVersion` stands for the baker's own sources.
    Cache(Path folder, std::string bakerVersion) : folder_(std::move(folder)), bakerVersion_(std::move(bakerVersion)) {}

    std::optional<std::string> find(const Sheet& sheet) const;
    /// Also throws out what has not been asked for in a fortnight.
    void keep(const Sheet& sheet, std::string_view baked) const;

private:
    Path entryFor(const Sheet& sheet) const;

    Path folder_;
    std::string bakerVersion_;
};

}  // namespace bake
