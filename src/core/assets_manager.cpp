/*
 * Loads packages from the bundle or the web one after another and keeps each root clip under its
 * id. `requestAssets` queues a request, `loadNext` fetches for the one in front, and `onArrival`
 * takes that off, starts the next and calls back once `hold` has added the package to the library
 * and made its root. `releaseAsset` undoes what `hold` did. `loadPackageForGood` goes past both
 * the queue and `dict_`, so releasing assets doesn't touch its packages.
 */
#include "core/assets_manager.h"

#include "core/package_size.h"
#include "device/device.h"
#include "device/files.h"
#include "device/text.h"
#include "device/web.h"
#include "runtime/library.h"
#include "runtime/log.h"
#include "runtime/package_file.h"
#include "runtime/timers.h"

namespace core {
namespace {

std::optional<Package> readBundled(std::string_view file) {
    const device::Files& bundle = device::current().bundle();
    if (!bundle.exists(file)) return std::nullopt;
    if (const auto path = bundle.systemPath(file)) return readPackageFile(*path);
    return readPackage(bundle.read(file).value_or(""));
}

/// As against a file of the bundle.
bool isAddress(std::string_view url) {
    return device::contains(url, "://");
}

void reportFailure(std::string_view url) {
    warn("AssetsManager", "can't load file ", url);
}

/// "https://example.org/res/movies.pack?v=2" gives "movies".
std::string_view stemOf(std::string_view url) {
    // The query goes first, since it may contain slashes and dots of its own that would mislead
    // the searches below.
    url = url.substr(0, url.find_first_of("?#"));
    // Without a slash, `rfind` gives `npos`, and adding 1 wraps round to 0, so nothing is cut off.
    url.remove_prefix(url.rfind('/') + 1);
    return url.substr(0, url.rfind('.'));
}

const Symbol* findSymbol(const Package& package, std::string_view path) {
    const auto found = std::ranges::find(package.symbols, path, &Symbol::path);
    return found == package.symbols.end() ? nullptr : found->get();
}

std::shared_ptr<Clip> makeRoot(const Symbol& art) {
    try {
        // A symbol that is no clip becomes null in the cast, which callers treat like a root that
        // couldn't be made.
        return std::dynamic_pointer_cast<Clip>(library().instantiate(art));
    } catch (const ArtError& error) {
        warn("AssetsManager", error.what());
        return nullptr;
    }
}

void stopAll(Container& container) {
    // A container that is no clip has nothing to stop, but its children are still visited.
    if (Clip* clip = container.as<Clip>()) clip->stop();
    for (Container* child : container.children<Container>()) stopAll(*child);
}

}  // namespace

std::string packageFile(std::string_view id) {
    return concat("packages/", id, ".pack");
}

bool loadPackageForGood(std::string_view id) {
    auto package = readBundled(packageFile(id));
    if (!package) {
        reportFailure(packageFile(id));
        return false;
    }
    library().add(std::make_shared<Package>(std::move(*package)));
    return true;
}

void AssetsManager::init() {
    while (!dict_.empty()) releaseAsset(dict_.begin()->first);
}

void AssetsManager::requestAssets(std::string_view id, Callback<Clip&> onLoaded, Callback<> onFailed) {
    requestAssets(id, packageFile(id), std::move(onLoaded), std::move(onFailed));
}

void AssetsManager::requestAssets(std::string_view id, std::string_view url, Callback<Clip&> onLoaded,
                                  Callback<> onFailed) {
    manifest_.push_back({std::string(id), std::string(url), std::move(onLoaded), std::move(onFailed)});
    // With more than one entry a load is already under way, and `onArrival` will get to this one
    // in its turn.
    if (manifest_.size() == 1) loadNext();
}

void AssetsManager::loadNext() {
    // There must be a request in the queue. This reference points into its first entry, which
    // `onArrival` removes, so the delayed call below captures a copy of the string.
    const std::string& url = manifest_.front().url;
    if (isAddress(url)) {
        const auto onReply = [this](const device::Reply& reply) {
            onArrival(reply.body ? readPackage(*reply.body) : std::nullopt);
        };
        device::current().web().get(url, {*this, onReply});
    } else {
        // A bundled file could be read at once, but the delay keeps the callbacks out of the call
        // to `requestAssets`.
        after(0, {*this, [this, url] { onArrival(readBundled(url)); }});
    }
}

void AssetsManager::onArrival(std::optional<Package> package) {
    // The queue moves on first, so that nothing a callback does can hold it up.
    const Request request = std::move(manifest_.front());
    // The request was moved out beforehand, because its address and callbacks are still needed
    // after the entry is gone.
    manifest_.pop_front();
    if (!manifest_.empty()) loadNext();

    // Unreadable bytes, a missing symbol and a root that can't be made all end in the same
    // `onFailed`.
    if (Clip* root = package ? hold(request, std::make_shared<Package>(std::move(*package))) : nullptr) {
        request.onLoaded(*root);
    } else {
        reportFailure(request.url);
        request.onFailed();
    }
}

Clip* AssetsManager::hold(const Request& request, std::shared_ptr<const Package> package) {
    const Symbol* art = findSymbol(*package, request.id);
    // For the id "films" and the file "movies.pack", "films" is tried first and then "movies".
    if (!art) art = findSymbol(*package, stemOf(request.url));
    if (!art) return nullptr;

    if (isAddress(request.url)) {
        library().addGuest(package);
    } else {
        library().add(package);
    }
    // The size check comes before `makeRoot`, so a package that fails it is never instantiated;
    // both failures then share the removal below.
    auto root = expandsAbsurdly(*package) ? nullptr : makeRoot(*art);
    if (!root) {
        library().remove(*package);
        return nullptr;
    }
    // An earlier package of this id stays loaded, and its root plays on for whoever shows it.
    dict_[request.id] = {std::move(package), root};
    // `dict_` has a share in the clip, so the pointer holds good at least until the id is released
    // or loaded anew.
    return root.get();
}

Clip* AssetsManager::getAsset(std::string_view id) const {
    const auto held = dict_.find(id);
    return held == dict_.end() ? nullptr : held->second.root.get();
}

void AssetsManager::releaseAsset(std::string_view id) {
    // Extracting takes the entry out of the map but keeps its package and root alive to the end of
    // this function. It also keeps the key, which `init` passes in as `id`.
    const auto held = dict_.extract(std::string(id));
    if (!held) return log("AssetsManager", "release error", id);
    stopAll(*held.mapped().root);
    library().remove(*held.mapped().package);
}

}  // namespace core
