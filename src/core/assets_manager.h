#pragma once

#include <deque>
#include <map>
#include <string>

#include "core/vocabulary.h"
#include "runtime/clip.h"

namespace runtime {
struct Package;
}

namespace core {

/// Where the bundle has the package of this id.
std::string packageFile(std::string_view id);

/// Adds a bundled package to the library at once and for the whole launch. False, with a warning, if that fails.
bool loadPackageForGood(std::string_view id);

/// Loads asset packages into the library, one at a time, and holds each one's root clip until it is released.
class AssetsManager final : public Service<AssetsManager> {
public:
    /// Releases whatever is held.
    void init();

    /// Queues the package at `url`, a file of the bundle or a web address. One of the callbacks follows, never at once.
    /// The root clip is the symbol that is named like the id or, failing that, like the file.
    void requestAssets(std::string_view id, std::string_view url, Callback<Clip&> onLoaded, Callback<> onFailed = {});
    /// The same for the bundled package of this id.
    void requestAssets(std::string_view id, Callback<Clip&> onLoaded, Callback<> onFailed = {});

    /// The root clip held under the id, or null.
    Clip* getAsset(std::string_view id) const;
    /// Takes the package out of the library and stops every clip in its root.
    void releaseAsset(std::string_view id);

private:
    struct Request {
        std::string id;
        std::string url;
        Callback<Clip&> onLoaded;
        Callback<> onFailed;
    };

    struct Asset {
        std::shared_ptr<const Package> package;
        std::shared_ptr<Clip> root;
    };

    void loadNext();
    void onArrival(std::optional<Package> package);
    /// Null when the package has no root that can be made.
    Clip* hold(const Request& request, std::shared_ptr<const Package> package);

    std::map<std::string, Asset, std::less<>> dict_;
    std::deque<Request> manifest_;  // the first is being loaded
};

}  // namespace core
