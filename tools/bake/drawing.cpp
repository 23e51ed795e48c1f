/*
 * Turns a run of drawn elements into a self-contained SVG text. `Drawing::markup` feeds each
 * element to an `Extract`, which rebuilds its ancestors as groups, copies the element into them
 * and gathers in `defs` whatever the copies refer to.
 */
#include "bake/drawing.h"

namespace bake {
namespace {

using Role = Ancestry::Role;

struct TextWriter : pugi::xml_writer {
    void write(const void* data, size_t size) override { text.append(static_cast<const char*>(data), size); }
    std::string text;
};

// Appended last, so that these declarations win over earlier ones in the same attribute.
void addStyle(Element element, const std::string& declarations) {
    pugi::xml_attribute style = element.attribute("style");
    if (!style) style = element.append_attribute("style");
    style = (style.value() + (';' + declarations)).c_str();
}

/// Copies what a run needs out of its sheet.
class Extract {
public:
    explicit Extract(const Sheet& sheet) : sheet_(sheet) {
        document_.append_child("style").text() = sheet.styles().css().c_str();
        defs_ = document_.append_child("defs");
        // The style sheet is copied whole, so whatever it refers to must come along, even if this
        // run does not use it.
        for (const std::string_view id : idsIn(sheet.styles().css())) define(sheet.find(id));
    }

    void add(const Ancestry& drawn) {
        Element copy = placeFor(drawn, drawn.element.name());
        for (const Element child : drawn.element) copy.append_copy(child);
        defineReferences(copy);
    }

    std::string text() const {
        TextWriter writer;
        document_.print(writer, "", pugi::format_raw);
        return std::move(writer.text);
    }

private:
    /// A copy of the element without its children, inside copies of its ancestors.
    Element placeFor(const Ancestry& link, const char* name) {
        Element copy = (link.parent ? groupFor(*link.parent) : document_).append_child(name);
        const bool isGroup = is(copy, "g");
        for (const pugi::xml_attribute attribute : link.element.attributes()) {
            const std::string_view key = attribute.name();
            // The transform is written anew from the link below, and references are met by the
            // copies in `defs`, so this copy needs no id.
            if (key.starts_with("data-") || key.starts_with("xmlns") || key == "id" || key == "transform") continue;
            // A `<use>` among the ancestors becomes a plain group that holds its content directly,
            // so it must not refer to it or shift it again.
            if (isGroup && (key == "href" || key == "x" || key == "y")) continue;
            copy.append_copy(attribute);
        }
        copy.append_attribute("transform") = toText(link.transform).c_str();
        if (link.role == Role::Layout) addStyle(copy, "opacity:1;clip-path:none;mask:none;filter:none;display:inline");
        if (link.role == Role::Part) enterPart(copy);
        return copy;
    }

    // Elements that share a link share its group. The links serve as keys by address, which holds
    // while the drawing keeps them alive.
    Element groupFor(const Ancestry& link) {
        if (const auto made = groups_.find(&link); made != groups_.end()) return made->second;
        const Element group = placeFor(link, "g");
        defineReferences(group);
        return groups_[&link] = group;
    }

    /// Makes the part's coordinates those of the picture. Its ancestors keep their places relative to it only where
    /// that shows: from the outermost clip path inwards.
    void enterPart(Element part) {
        Matrix fromPicture = IDENTITY;
        Element outermost = part;
        for (Element group = part; group != document_; group = group.parent()) {
            const auto clipPath = sheet_.styles().declared(group, "clip-path");
            if (clipPath && clipPath != "none") outermost = group;
        }
        bool inside = true;
        for (Element group = part; group != document_; group = group.parent()) {
            addStyle(group, "opacity:1");
            pugi::xml_attribute transform = group.attribute("transform");
            if (group == outermost) {
                // The outermost group undoes all the transforms inside it. If the part is moved by
                // (10, 20) directly within a clipped group, that group gets (-10, -20): the part
                // ends up at the origin and the clip path keeps its place relative to it. Without
                // a clip path the part itself is outermost and gets the identity.
                cairo_matrix_invert(&fromPicture);
                transform = toText(fromPicture).c_str();
                inside = false;
            } else if (inside) {
                fromPicture = parseTransform(transform.value()) * fromPicture;
            } else {
                group.remove_attribute(transform);
            }
        }
    }

    void define(Element original) {
        // Noted before its own references are followed, so that shared targets are copied once and
        // circular references come to an end.
        if (original && defined_.insert(original).second) defineReferences(defs_.append_copy(original));
    }

    void defineReferences(Element element) {
        define(sheet_.target(element));
        for (const pugi::xml_attribute attribute : element.attributes()) {
            for (const std::string_view id : idsIn(attribute.value())) define(sheet_.find(id));
        }
        for (const Element child : element) defineReferences(child);
    }

    const Sheet& sheet_;
    pugi::xml_document document_;
    Element defs_;
    std::set<Element> defined_;
    std::unordered_map<const Ancestry*, Element> groups_;
};

}  // namespace

std::optional<std::string_view> inherited(const Sheet& sheet, const Ancestry::Link& from, const char* property) {
    // Climbs the links and not the file, so content reached through a `<use>` inherits from that
    // `<use>`. A value of `inherit` passes the question on to the parent.
    for (const Ancestry* link = from.get(); link; link = link->parent.get()) {
        const auto value = sheet.styles().declared(link->element, property);
        if (value && value != "inherit") return value;
    }
    return std::nullopt;
}

std::string Drawing::markup() const {
    Extract extract(sheet_);
    for (const Ancestry::Link& element : elements_) extract.add(*element);
    return extract.text();
}

}  // namespace bake
