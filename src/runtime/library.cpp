/*
 * Keeps the loaded packages, an index of their symbols by path, and the classes bound to those
 * paths, and makes display objects from them. Whenever a package comes or goes the index is
 * rebuilt, with the game's own symbols ahead of those of guests. `instantiate` picks the class for
 * a symbol and holds the guest rules in `making_` while the object is built, so that whatever its
 * constructor makes in turn falls under the same rules. The index and `guestArt_` hold bare
 * pointers into the packages and must never outlast them.
 */
#include "runtime/library.h"

#include "runtime/log.h"
#include "runtime/symbol.h"

namespace runtime {
namespace {

/// Each package is checked when it is read, but symbols of two packages could still hold each other.
constexpr int DEEPEST_NESTING = 64;

// Counts one level for as long as it lives, and takes it back also when an exception leaves
// `instantiate`. The 64th level still passes; the 65th throws.
class Nesting {
public:
    explicit Nesting(int& depth) : depth_(++depth) {}
    ~Nesting() { --depth_; }

private:
    int& depth_;
};

/// Puts rules in force for as long as it lives.
class Hosting {
public:
    Hosting(std::shared_ptr<const GuestRules>& inForce, std::shared_ptr<const GuestRules> rules)
        : inForce_(inForce), earlier_(std::exchange(inForce, std::move(rules))) {}
    // Restores the rules of the enclosing clip, so that its next part is made under them again.
    ~Hosting() { inForce_ = std::move(earlier_); }

private:
    std::shared_ptr<const GuestRules>& inForce_;
    std::shared_ptr<const GuestRules> earlier_;
};

}  // namespace

void Library::add(std::shared_ptr<const Package> package) {
    packages_.push_back(std::move(package));
    reindex();
}

void Library::addGuest(std::shared_ptr<const Package> package, std::set<std::string, std::less<>> classes) {
    // One shared object serves the guest and all its art: `remove` knows the entries by this
    // pointer, and `refused` gathers for the whole package.
    const auto rules = std::make_shared<const GuestRules>(GuestRules{.classes = std::move(classes)});
    std::vector<const Symbol*> unmarked;
    for (const auto& art : package->symbols) unmarked.push_back(art.get());
    while (!unmarked.empty()) {
        const Symbol* art = unmarked.back();
        unmarked.pop_back();
        // A symbol reached a second time is not walked again. The walk is needed because nested
        // clips without a path are not in `package->symbols`.
        if (!guestArt_.emplace(art, rules).second) continue;
        for (const Part& part : art->parts) {
            if (const auto* nested = std::get_if<Part::Nested>(&part.content)) unmarked.push_back(nested->get());
        }
    }
    guests_.push_back({std::move(package), rules});
    reindex();
}

void Library::remove(const Package& package) {
    // The keys are views of the symbols' own path strings, so the index is emptied before a
    // package can end.
    symbols_.clear();
    std::erase_if(packages_, [&](const auto& each) { return each.get() == &package; });
    for (const Guest& guest : guests_) {
        if (guest.package.get() == &package) {
            // A left-over entry would put a later symbol at the same address under these rules.
            std::erase_if(guestArt_, [&](const auto& entry) { return entry.second == guest.rules; });
        }
    }
    std::erase_if(guests_, [&](const Guest& guest) { return guest.package.get() == &package; });
    reindex();
}

void Library::reindex() {
    symbols_.clear();
    for (const auto& package : packages_) {
        for (const auto& art : package->symbols) symbols_.emplace(art->path, art.get());
    }
    for (const Guest& guest : guests_) {
        for (const auto& art : guest.package->symbols) {
            // `emplace` keeps the first entry, so a guest's symbol yields to a game symbol of the
            // same path. One whose path has a class bound to it is not listed at all.
            if (!findClass(art->path)) symbols_.emplace(art->path, art.get());
        }
    }
}

const Symbol* Library::find(std::string_view path) const {
    // Only the argument is converted; the keys stand as the packages give them.
    const auto found = symbols_.find(dottedPath(path));
    return found == symbols_.end() ? nullptr : found->second;
}

std::vector<std::string> Library::symbolPaths() const {
    std::vector<std::string> paths;
    for (const auto& entry : symbols_) paths.emplace_back(entry.first);
    return paths;
}

std::vector<std::string> Library::boundPaths() const {
    std::vector<std::string> paths;
    for (const auto& [path, bound] : classes_) {
        if (!bound.withoutArt) paths.push_back(path);
    }
    return paths;
}

const Library::Class* Library::findClass(std::string_view name) const {
    const auto found = classes_.find(name);
    return found == classes_.end() ? nullptr : &found->second;
}

const Library::Class* Library::classOf(const Symbol& art, const GuestRules* rules) const {
    std::string_view name = art.path;
    const Class* bound = findClass(name);
    if (!bound && !art.base.empty()) {
        name = art.base;
        bound = findClass(name);
        if (!bound) warn("Library", "no class is bound to the base \"", name, "\"");
    }
    // `name` is now the path or the base, whichever the class was found under, and the rules must
    // list that same name.
    if (!bound || !rules || rules->classes.contains(name)) return bound;
    if (rules->refused.emplace(name).second) {
        warn("Library", "a package from the web may not make \"", name, "\": a plain clip stands in its place");
    }
    return nullptr;
}

std::shared_ptr<const GuestRules> Library::hostOf(const Symbol& art) const {
    // The rules in force come first, so a symbol of the game used inside a guest's clip is also
    // held to the guest's rules.
    if (making_) return making_;
    const auto found = guestArt_.find(&art);
    return found == guestArt_.end() ? nullptr : found->second;
}

std::shared_ptr<DisplayObject> Library::instantiate(const Symbol& art, std::shared_ptr<const GuestRules> host) {
    const Nesting nesting(depth_);
    if (depth_ > DEEPEST_NESTING) throw ArtError(concat("the symbol \"", art.path, "\" holds itself"));

    if (!host) host = hostOf(art);
    const Class* bound = classOf(art, host.get());
    // Whatever this object is made of, also by the code of a class that the rules allow, follows the same rules.
    const Hosting hosting(making_, std::move(host));
    if (!bound) return make<Clip>(art);
    return bound->withArt ? bound->withArt(art) : bound->withoutArt();
}

std::shared_ptr<DisplayObject> Library::createObject(std::string_view path) {
    try {
        const Class* bound = findClass(dottedPath(path));
        // A class that needs no art is made directly if no symbol has its path. Otherwise `symbol`
        // throws for an unknown path, which ends below as a warning and null.
        return bound && bound->withoutArt && !find(path) ? bound->withoutArt() : instantiate(symbol(path));
    } catch (const ArtError& error) {
        warn("Library", error.what());
        return nullptr;
    }
}

void Library::reportWrongKind(std::string_view path) {
    warn("Library", "the symbol \"", path, "\" is not of the kind asked for");
}

const Symbol& symbol(std::string_view path) {
    if (const Symbol* found = library().find(path)) return *found;
    throw ArtError(concat("there is no symbol \"", path, "\""));
}

std::string dottedPath(std::string_view path) {
    std::string dotted(path);
    if (const size_t colons = dotted.rfind("::"); colons != std::string::npos) dotted.replace(colons, 2, ".");
    return dotted;
}

std::string qualifiedPath(std::string_view path) {
    // Dotting first keeps a qualified path as it is; otherwise the last dot of "ui.dating::Ticket"
    // would give "ui::dating::Ticket".
    std::string qualified = dottedPath(path);
    if (const size_t dot = qualified.rfind('.'); dot != std::string::npos) qualified.replace(dot, 1, "::");
    return qualified;
}

}  // namespace runtime
