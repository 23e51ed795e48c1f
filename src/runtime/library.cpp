#include "runtime/library.h"

#include "runtime/log.h"
#include "runtime/symbol.h"

namespace runtime {
namespace {

/// Each package is checked when it is read, but symbols of two packages could still hold each other.
constexpr int DEEPEST_NESTING = 64;

class Nesting {
public:
    explicit Nesting(int& depth) : depth_(++depth) {}
    ~Nesting() { --depth_; }

private:
    int& depth_;
};

}  // namespace

void Library::add(std::shared_ptr<const Package> package) {
    packages_.push_back(std::move(package));
    reindex();
}

void Library::addGuest(std::shared_ptr<const Package> package) {
    guests_.push_back(std::move(package));
    reindex();
}

void Library::remove(const Package& package) {
    symbols_.clear();
    for (auto* list : {&packages_, &guests_}) {
        std::erase_if(*list, [&](const auto& each) { return each.get() == &package; });
    }
    reindex();
}

void Library::reindex() {
    symbols_.clear();
    for (const auto& package : packages_) {
        for (const auto& art : package->symbols) symbols_.emplace(art->path, art.get());
    }
    for (const auto& guest : guests_) {
        for (const auto& art : guest->symbols) {
            if (!findClass(art->path)) symbols_.emplace(art->path, art.get());
        }
    }
}

const Symbol* Library::find(std::string_view path) const {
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

std::shared_ptr<DisplayObject> Library::instantiate(const Symbol& art) {
    const Nesting nesting(depth_);
    if (depth_ > DEEPEST_NESTING) throw ArtError(concat("the symbol \"", art.path, "\" holds itself"));

    const Class* bound = findClass(art.path);
    if (!bound && !art.base.empty()) {
        bound = findClass(art.base);
        if (!bound) warn("Library", "no class is bound to the base \"", art.base, "\"");
    }
    if (!bound) return make<Clip>(art);
    return bound->withArt ? bound->withArt(art) : bound->withoutArt();
}

std::shared_ptr<DisplayObject> Library::createObject(std::string_view path) {
    try {
        const Class* bound = findClass(dottedPath(path));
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
    std::string qualified = dottedPath(path);
    if (const size_t dot = qualified.rfind('.'); dot != std::string::npos) qualified.replace(dot, 1, "::");
    return qualified;
}

}  // namespace runtime
