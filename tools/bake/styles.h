#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <pugixml.hpp>

namespace bake {

/// The CSS of a sheet. librsvg applies all of it when drawing; the baker itself understands the selectors `.class` and
/// `element`, which is enough to learn the style of a text or the opacity of a part.
class Styles {
public:
    void add(std::string_view selectors, std::string_view declarations);

    const std::string& css() const { return css_; }
    /// The value that the element itself is given, by its `style`, a rule or an attribute.
    std::optional<std::string_view> declared(pugi::xml_node element, const char* property) const;

private:
    struct Rule {
        std::string selector;
        std::string declarations;
    };

    std::string css_;
    std::vector<Rule> rules_;
};

}  // namespace bake
