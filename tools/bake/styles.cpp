/*
 * Keeps CSS rules in the order they are added, both as text and split by selector, and looks up
 * what an element itself declares for a property. Inherited values are not followed.
 */
#include "bake/styles.h"

#include <algorithm>

#include "bake/notation.h"

namespace bake {
namespace {

void lookUp(std::string_view declarations, std::string_view property, std::optional<std::string_view>& value) {
    // A quick way out. It also lets `fill-opacity` through for `fill`, so names are compared in
    // full below.
    if (declarations.find(property) == declarations.npos) return;
    for (const std::string_view declaration : split(declarations, ";")) {
        const size_t colon = declaration.find(':');
        // The loop goes on after a match, since a later declaration overrides an earlier one.
        if (trim(declaration.substr(0, colon)) == property) value = trim(declaration.substr(colon + 1));
    }
}

}  // namespace

void Styles::add(std::string_view selectors, std::string_view declarations) {
    css_.append(selectors).append("{").append(declarations).append("}");
    for (const std::string_view selector : split(selectors, ",")) {
        rules_.push_back({std::string(selector), std::string(declarations)});
    }
}

// The view points into the rules or the element, so use it before either changes.
std::optional<std::string_view> Styles::declared(pugi::xml_node element, const char* property) const {
    // From the weakest claim to the strongest.
    std::optional<std::string_view> value;
    if (const auto attribute = element.attribute(property)) value = trim(attribute.value());
    for (const Rule& rule : rules_) {
        // Selectors are matched whole, as `rect` or `.wheel`; one such as `g .wheel` matches
        // nothing here.
        if (rule.selector == element.name()) lookUp(rule.declarations, property, value);
    }
    if (const auto classes = split(element.attribute("class").value(), SPACES); !classes.empty()) {
        for (const Rule& rule : rules_) {
            if (rule.selector[0] == '.' && std::ranges::count(classes, std::string_view(rule.selector).substr(1))) {
                lookUp(rule.declarations, property, value);
            }
        }
    }
    lookUp(element.attribute("style").value(), property, value);
    return value;
}

}  // namespace bake
