#pragma once

#include <functional>
#include <map>
#include <set>
#include <string>

#include "runtime/clip.h"
#include "runtime/turn.h"

namespace runtime {

struct Package;

/// The rules for the clips of a package from the web, and for every clip made inside one. Of the game's classes they
/// may bring to life only those that their page is drawn with; every other symbol is made a plain clip.
struct GuestRules {
    std::set<std::string, std::less<>> classes;          ///< class paths and base names
    mutable std::set<std::string, std::less<>> refused;  // each is reported once
};

/// The symbols of all loaded packages, and the classes that bring them to life.
/// A class path is written "ui.dating.Ticket" or, as saves have it, "ui.dating::Ticket".
class Library : public Service<Library> {
public:
    /// A symbol never replaces one of the same path that is there already.
    void add(std::shared_ptr<const Package> package);
    /// For a package from the web, drawn with the classes named. Its symbols give way to the game's own, also to those
    /// that are loaded later.
    void addGuest(std::shared_ptr<const Package> package, std::set<std::string, std::less<>> classes = {});
    /// Clips that were made from it live on.
    void remove(const Package& package);

    /// Binds a class path, or the name that art gives as its `data-base`, to `T(art, arguments...)`.
    /// A class that can be made as `T(arguments...)` needs no symbol of that path.
    template <class T, class... Arguments>
    void bind(std::string_view path, Arguments... arguments) {
        Class& bound = classes_[std::string(path)] = {};
        if constexpr (std::is_constructible_v<T, const Symbol&, const Arguments&...>) {
            bound.withArt = [=](const Symbol& art) { return make<T>(art, arguments...); };
        }
        if constexpr (std::is_constructible_v<T, const Arguments&...>) {
            bound.withoutArt = [=] { return make<T>(arguments...); };
        } else {
            static_assert(std::is_constructible_v<T, const Symbol&, const Arguments&...>);
        }
    }

    /// The symbol of that path, or null.
    const Symbol* find(std::string_view path) const;
    /// The paths of all loaded symbols, in order.
    std::vector<std::string> symbolPaths() const;
    /// The paths and base names of all classes that need art, in order.
    std::vector<std::string> boundPaths() const;

    /// A new object of that class path. If there is none, or it is no `T`, or its art is faulty: a warning and null.
    template <class T = Clip>
    std::shared_ptr<T> create(std::string_view path) {
        const auto object = createObject(path);
        auto typed = std::dynamic_pointer_cast<T>(object);
        if (object && !typed) reportWrongKind(path);
        return typed;
    }

    /// An instance of the class bound to the symbol's path, else of its base, else a plain clip. Under a guest's rules,
    /// those of `host` or of the package that holds the art, a class that they do not name is refused.
    std::shared_ptr<DisplayObject> instantiate(const Symbol& art, std::shared_ptr<const GuestRules> host = nullptr);
    /// The rules under which a clip of this art is being made: its package's, or its maker's; null for the game's own.
    std::shared_ptr<const GuestRules> hostOf(const Symbol& art) const;

private:
    struct Class {
        std::function<std::shared_ptr<DisplayObject>(const Symbol&)> withArt;
        std::function<std::shared_ptr<DisplayObject>()> withoutArt;
    };

    struct Guest {
        std::shared_ptr<const Package> package;
        std::shared_ptr<const GuestRules> rules;
    };

    const Class* findClass(std::string_view name) const;
    /// The class that the art is bound to, if the rules allow it.
    const Class* classOf(const Symbol& art, const GuestRules* rules) const;
    std::shared_ptr<DisplayObject> createObject(std::string_view path);
    static void reportWrongKind(std::string_view path);
    void reindex();

    std::vector<std::shared_ptr<const Package>> packages_;
    std::vector<Guest> guests_;
    std::map<std::string_view, const Symbol*> symbols_;
    std::map<const Symbol*, std::shared_ptr<const GuestRules>> guestArt_;  // every symbol of a guest, nested ones too
    std::shared_ptr<const GuestRules> making_;  // the rules of the clip whose part is being made
    std::map<std::string, Class, std::less<>> classes_;
    int depth_ = 0;  // of the instances being made
};

inline Library& library() {
    return Library::getInstance();
}

/// A symbol that the art must have; an `ArtError` otherwise.
const Symbol& symbol(std::string_view path);

/// Makes an object of a class path that the code names, and puts it on top in `parent`; an `ArtError` if that fails.
template <class T = Clip>
T& addSymbol(Container& parent, std::string_view path) {
    const auto object = library().instantiate(symbol(path));
    T* typed = object->as<T>();
    if (!typed) throw ArtError("the symbol \"" + std::string(path) + "\" is not of the kind asked for");
    parent.addChild(*object);
    return *typed;
}

/// "ui.dating::Ticket" becomes "ui.dating.Ticket".
std::string dottedPath(std::string_view path);
/// "ui.dating.Ticket" becomes "ui.dating::Ticket".
std::string qualifiedPath(std::string_view path);

}  // namespace runtime
