#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "device/value.h"

namespace sim {

enum class Kind { Sound, Music, Analytics, Link, Request, Native, Warning };

/// "sound", "music" and so on.
std::string_view nameOf(Kind kind);

/// Something the game did that can be noticed from outside.
struct Happening {
    Kind kind;
    /// A sound's id or file, an event's name, an address, a native call ("admob.showSplash") or a warning's line.
    std::string name;
    device::Value::List arguments;  ///< of a native call
};

/// What has happened and has not been taken yet, oldest first.
class EventRecord {
public:
    void add(Kind kind, std::string_view name, device::Value::List arguments = {});

    const std::vector<Happening>& all() const { return happenings_; }
    std::vector<std::string> names(Kind kind) const;

    std::vector<Happening> take();
    /// The names of one kind. The other kinds stay.
    std::vector<std::string> take(Kind kind);
    void clear() { happenings_.clear(); }

private:
    std::vector<Happening> happenings_;
};

}  // namespace sim
