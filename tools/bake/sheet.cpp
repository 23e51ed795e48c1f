/*
 * Loads an SVG file with the sheets and CSS it imports and rewrites their names so that they can
 * live together. Loading recurses: `load` parses a sheet, `addCss` takes in its styles, and
 * `adopt` walks its elements, where an href may load another sheet. References from attributes are
 * gathered on the way and checked at the end, as their targets may be read later. `files_` is a
 * deque, so references to a `File` survive the recursion.
 */
#include "bake/sheet.h"

#include <algorithm>

namespace bake {
namespace {

// The place in this list does not matter, but a new `data-` attribute has to be added here or
// `adopt` refuses it.
constexpr std::string_view DATA_ATTRIBUTES[]{"data-symbol", "data-base",   "data-name", "data-use",    "data-length",
                                             "data-each",   "data-at",     "data-keys", "data-hit",    "data-mask",
                                             "data-text",   "data-labels", "data-stop", "data-density"};

std::string lineAt(const Sheet::File& file, std::ptrdiff_t offset) {
    const std::string_view before = std::string_view(file.text).substr(0, std::max<std::ptrdiff_t>(offset, 0));
    return file.path.string() + ':' + std::to_string(1 + std::ranges::count(before, '\n'));
}

/// Removes each piece from `opening` to `closing`, and gives what stood between them.
std::vector<std::string> cutOut(std::string& text, std::string_view opening, std::string_view closing) {
    std::vector<std::string> pieces;
    for (size_t start; (start = text.find(opening)) != text.npos;) {
        const size_t inside = start + opening.size();
        // A piece that is never closed runs to the end of the text.
        const size_t end = std::min(text.find(closing, inside), text.size());
        pieces.push_back(text.substr(inside, end - inside));
        text.erase(start, end + closing.size() - start);
    }
    return pieces;
}

std::string prefixIds(std::string_view text, const std::string& prefix) {
    std::string result;
    const char* copied = text.data();
    for (const std::string_view id : idsIn(text)) {
        // The ids are views into `text`, in order, so what lies between them can be copied as it
        // is: with the prefix `sheet2--`, `url(#a)` becomes `url(#sheet2--a)`.
        result.append(copied, id.data()).append(prefix);
        copied = id.data();
    }
    return result.append(copied, text.data() + text.size());
}

/// Gives the classes and ids in the selectors the file's prefix, and notes the classes as its own.
std::string prefixSelectors(std::string_view selectors, Sheet::File& file) {
    std::string result;
    for (size_t at = 0; at < selectors.size(); ++at) {
        result += selectors[at];
        if (selectors[at] == '.' || selectors[at] == '#') result += file.prefix;
        if (selectors[at] == '.') {
            const std::string_view rest = selectors.substr(at + 1);
            // Noted without the prefix, since `adopt` compares it with the class words as they are
            // written.
            file.ownClasses.emplace(rest.substr(0, rest.find_first_of(" \t\r\n.,:#>+~[")));
        }
    }
    return result;
}

}  // namespace

std::vector<std::string_view> idsIn(std::string_view text) {
    std::vector<std::string_view> ids;
    for (size_t at = 0; (at = text.find("url(", at)) != text.npos;) {
        at += 4;
        const std::string_view address = trim(text.substr(at, text.find(')', at) - at), " '\"");
        if (address.starts_with('#')) ids.push_back(address.substr(1));
    }
    return ids;
}

Sheet::Sheet(const Path& path) {
    load(path, {});
    for (const Reference& reference : references_) {
        if (!find(reference.id)) throw Fault(sourceOf(reference.from), reference.written + " leads nowhere");
    }
}

Element Sheet::find(std::string_view id) const {
    const auto found = ids_.find(std::string(id));
    return found == ids_.end() ? Element() : found->second;
}

Element Sheet::target(Element element) const {
    const std::string_view href = element.attribute("href").value();
    return href.starts_with('#') ? find(href.substr(1)) : Element();
}

std::string Sheet::sourceOf(Element element) const {
    const auto holds = [&](const File& file) { return file.document == element.root(); };
    // The element must belong to a document in `files_`, so a null element must not come here.
    return lineAt(*std::ranges::find_if(files_, holds), element.offset_debug());
}

std::pair<Sheet::File&, bool> Sheet::open(const Path& path, const std::string& askedFrom) {
    // Normalised, so that `a/../b.svg` and `b.svg` are one file. A known file is not read again,
    // which ends circles of imports.
    const Path normal = path.lexically_normal();
    if (const auto known = std::ranges::find(files_, normal, &File::path); known != files_.end())
        return {*known, false};
    File& file = files_.emplace_back();
    file.path = normal;
    file.text = readFile(normal, askedFrom);
    return {file, true};
}

const Sheet::File& Sheet::load(const Path& path, const std::string& askedFrom) {
    const auto [file, isNew] = open(path, askedFrom);
    if (!isNew) return file;
    // Set before anything is adopted, because a sheet that refers back to this one gets it half
    // loaded and needs the prefix. The number is the file's place in `files_`, CSS files included,
    // so it is unique.
    if (files_.size() > 1) file.prefix = "sheet" + std::to_string(files_.size()) + "--";

    // `parse_ws_pcdata` keeps text that is only white space, which pugixml drops by default.
    const auto parsed =
        file.document.load_buffer(file.text.data(), file.text.size(), pugi::parse_default | pugi::parse_ws_pcdata);
    if (!parsed) throw Fault(lineAt(file, parsed.offset), std::string("bad XML: ") + parsed.description());
    // Styles come before `adopt`, which needs `ownClasses` to be complete.
    for (const pugi::xpath_node& style : file.document.select_nodes("//style")) {
        std::string css;
        for (const Element piece : style.node()) css += piece.value();
        addCss(css, file, sourceOf(style.node()));
    }
    adopt(file.document.document_element(), file);
    return file;
}

void Sheet::addCss(std::string css, File& file, const std::string& source) {
    // Comments go first, for they may hold an `@import` or a brace.
    cutOut(css, "/*", "*/");
    for (const std::string& import : cutOut(css, "@import", ";")) {
        std::string_view name = trim(import);
        if (name.starts_with("url")) name.remove_prefix(3);
        const auto [imported, isNew] = open(file.path.parent_path() / trim(name, "() '\""), source);
        // Imported rules are added before the importing file's own, so the latter win in
        // `Styles::declared`. A file first opened here gets no prefix, so its classes keep their
        // names.
        if (isNew) addCss(imported.text, imported, lineAt(imported, 0));
    }
    for (const std::string_view rule : split(css, "}")) {
        const size_t brace = rule.find('{');
        if (brace == rule.npos) throw Fault(source, "bad CSS: " + std::string(rule));
        styles_.add(prefixSelectors(rule.substr(0, brace), file), prefixIds(rule.substr(brace + 1), file.prefix));
    }
}

void Sheet::adopt(Element element, const File& file) {
    for (pugi::xml_attribute attribute : element.attributes()) {
        const std::string_view name = attribute.name();
        const std::string value = attribute.value();
        // pugixml accepts repeated attributes; the lookup finds the first, so a second one differs
        // from it.
        if (element.attribute(attribute.name()) != attribute) {
            throw Fault(sourceOf(element), "bad XML: " + std::string(name) + " is given twice");
        }
        if (name.starts_with("data-")) {
            blaming(element, [&] { return parseChoice(name, DATA_ATTRIBUTES); });
        } else if (name == "id") {
            attribute = (file.prefix + value).c_str();
            if (!ids_.emplace(attribute.value(), element).second) {
                throw Fault(sourceOf(element), "the id " + value + " is given twice");
            }
        } else if (name == "class") {
            std::string classes;
            for (const std::string_view word : split(value, SPACES)) {
                classes.append(file.ownClasses.contains(word) ? file.prefix : "").append(word).append(" ");
            }
            attribute = classes.c_str();
        } else if (name == "href" || name == "xlink:href") {
            adoptHref(element, attribute, file);
        } else if (name == "transform") {
            blaming(element, [&] { return parseTransform(value); });
        } else if (const auto ids = idsIn(value); !ids.empty()) {
            for (const std::string_view id : ids)
                references_.push_back({element, file.prefix + std::string(id), value});
            attribute = prefixIds(value, file.prefix).c_str();
        }
    }
    for (const Element child : element) {
        if (child.type() == pugi::node_element) adopt(child, file);
    }
}

void Sheet::adoptHref(Element element, pugi::xml_attribute href, const File& file) {
    const std::string written = href.value();
    const size_t hash = written.find('#');
    if (hash == written.npos) throw Fault(sourceOf(element), "an href must name an #id");
    // The path is relative to the sheet that holds the href: `wheel.svg#rim` becomes
    // `#sheet2--rim` if `wheel.svg` is the second file.
    const File& home = hash == 0 ? file : load(file.path.parent_path() / written.substr(0, hash), sourceOf(element));
    const std::string id = home.prefix + written.substr(hash + 1);
    references_.push_back({element, id, written});
    // `target` looks only for `href`, so `xlink:href` takes that name.
    href.set_name("href");
    href = ('#' + id).c_str();
}

}  // namespace bake
