/*
 * Keeps events in order until a `take` or `clear` removes them.
 */
#include "sim/event_record.h"

#include <array>
#include <utility>

namespace sim {

std::string_view nameOf(Kind kind) {
    // In the order of Kind, so Link, which is 3, gives "link"; at() throws for a value outside the
    // list.
    constexpr std::array NAMES{"sound", "music", "analytics", "link", "request", "native", "warning"};
    return NAMES.at(static_cast<size_t>(kind));
}

void EventRecord::add(Kind kind, std::string_view name, device::Value::List arguments) {
    happenings_.push_back({kind, std::string(name), std::move(arguments)});
}

std::vector<std::string> EventRecord::names(Kind kind) const {
    std::vector<std::string> names;
    for (const Happening& happening : happenings_) {
        if (happening.kind == kind) names.push_back(happening.name);
    }
    return names;
}

std::vector<Happening> EventRecord::take() {
    return std::exchange(happenings_, {});
}

std::vector<std::string> EventRecord::take(Kind kind) {
    auto taken = names(kind);
    // The names are copied before this removes their events. With sound a, link b, sound c, taking
    // Sound returns a and c and leaves b.
    std::erase_if(happenings_, [kind](const Happening& happening) { return happening.kind == kind; });
    return taken;
}

}  // namespace sim
