#include "core/package_size.h"

#include <algorithm>
#include <unordered_map>

#include "runtime/library.h"

namespace core {
namespace {

constexpr size_t TOO_MANY_PARTS = 200'000;

/// Counts the parts of an instance over all its frames, but no further than too many.
class PartCounter {
public:
    size_t count(const Symbol& art) {
        // Until it is counted a symbol has too many, which is true if it turns out to hold itself.
        if (const auto [known, isNew] = counts_.try_emplace(&art, TOO_MANY_PARTS); !isNew) return known->second;
        size_t parts = art.parts.size();
        for (const Part& part : art.parts) {
            if (const Symbol* inner = symbolOf(part)) parts += count(*inner);
        }
        return counts_[&art] = std::min(parts, TOO_MANY_PARTS);
    }

private:
    static const Symbol* symbolOf(const Part& part) {
        if (const auto* nested = std::get_if<Part::Nested>(&part.content)) return nested->get();
        const auto* use = std::get_if<Part::Use>(&part.content);
        return use ? library().find(use->path) : nullptr;
    }

    std::unordered_map<const Symbol*, size_t> counts_;
};

}  // namespace

bool expandsAbsurdly(const Package& package) {
    PartCounter counter;
    return std::ranges::any_of(package.symbols, [&](const auto& art) { return counter.count(*art) >= TOO_MANY_PARTS; });
}

}  // namespace core
