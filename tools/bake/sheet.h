#pragma once

#include <deque>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

#include <pugixml.hpp>

#include "bake/files.h"
#include "bake/notation.h"
#include "bake/styles.h"

namespace bake {

using Element = pugi::xml_node;

inline bool is(Element element, std::string_view name) {
    return element.name() == name;
}

/// The ids that a piece of CSS or an attribute's value names by `url(#id)`.
std::vector<std::string_view> idsIn(std::string_view text);

/// One SVG file together with all that it imports, as if it were one document: the ids and own classes of the other
/// sheets get a prefix, and every reference becomes a local one.
class Sheet {
public:
    struct File {
        Path path;
        std::string text;
        std::string prefix;
        pugi::xml_document document;
        std::set<std::string, std::less<>> ownClasses;
    };

    /// Throws a `Fault` for bad XML, an unknown `data-` attribute or a reference that leads nowhere.
    explicit Sheet(const Path& path);

    Element root() const { return files_.front().document.document_element(); }
    /// The sheet itself, and all the sheets and CSS files that were read for it.
    const std::deque<File>& files() const { return files_; }
    const Styles& styles() const { return styles_; }

    /// A null element if there is none.
    Element find(std::string_view id) const;
    /// What the element's `href` names.
    Element target(Element element) const;
    /// "file:line"
    std::string sourceOf(Element element) const;

    /// Gives what `read` gives, and blames the element for a `BadValue`.
    auto blaming(Element element, auto read) const {
        try {
            return read();
        } catch (const BadValue& bad) {
            throw Fault(sourceOf(element), bad.what());
        }
    }

private:
    struct Reference {
        Element from;
        std::string id;
        std::string written;
    };

    /// The file, and whether this is the first time that it is asked for.
    std::pair<File&, bool> open(const Path& path, const std::string& askedFrom);
    const File& load(const Path& path, const std::string& askedFrom);
    void addCss(std::string css, File& file, const std::string& source);
    void adopt(Element element, const File& file);
    void adoptHref(Element element, pugi::xml_attribute href, const File& file);

    std::deque<File> files_;
    Styles styles_;
    std::unordered_map<std::string, Element> ids_;
    std::vector<Reference> references_;
};

}  // namespace bake
