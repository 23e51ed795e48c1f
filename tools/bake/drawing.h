#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "bake/sheet.h"

namespace bake {

/// An element that others are reached through, with the elements that it was reached through itself. After a `<use>`,
/// these are not its ancestors in the file.
struct Ancestry {
    using Link = std::shared_ptr<const Ancestry>;

    enum class Role {
        Layout,  ///< lies outside the symbol, and only hands down its style
        Part,    ///< its transform and opacity are those of a part, and so in no picture
        Group,   ///< plain drawing
    };

    Link parent;
    Element element;
    Role role = Role::Layout;
    Matrix transform = IDENTITY;
};

/// The value of an inherited property.
std::optional<std::string_view> inherited(const Sheet& sheet, const Ancestry::Link& from, const char* property);

/// A run of plain drawing: what becomes one picture.
class Drawing {
public:
    explicit Drawing(const Sheet& sheet) : sheet_(sheet) {}

    /// Adds the last element of the ancestry, with all it holds.
    void add(Ancestry::Link element) { elements_.push_back(std::move(element)); }
    bool empty() const { return elements_.empty(); }
    void clear() { elements_.clear(); }

    /// The inside of an SVG document that draws the run in the coordinates of its part, and holds nothing else of the
    /// sheet. Equal drawings give equal texts.
    std::string markup() const;

private:
    const Sheet& sheet_;
    std::vector<Ancestry::Link> elements_;
};

}  // namespace bake
