#pragma once

#include <optional>
#include <string>
#include <vector>

namespace play {

/// Who was left in the tray of a scene.
struct PersonPanelInfo {
    struct Entry {
        int view = 0;  ///< the animal's number
        double x = 0;
        double y = 0;
    };

    std::vector<Entry> cur;  ///< left to right

    /// Nothing if no sound layout is stored under `key`. An entry that names no animal is logged and skipped.
    static std::optional<PersonPanelInfo> read(const std::string& key);
    void write(const std::string& key) const;
};

}  // namespace play
