/*
 * Fetches packages from the web and makes a clip from each, and offers small helpers that scale,
 * place and translate display objects. `loadWebPackage` checks the address and requests the bytes;
 * the reply goes through `unpack`, which adds the package to the library and makes its root, and
 * then one of the two callbacks is called.
 */
#include "cartoons/web_art.h"

#include <algorithm>

#include "core/game_data.h"
#include "device/device.h"
#include "device/portable/site.h"
#include "device/web.h"
#include "runtime/library.h"
#include "runtime/log.h"
#include "runtime/package_file.h"
#include "runtime/timers.h"

namespace cartoons {
namespace {

/// Owns the requests under way.
class PackageRequests final : public Service<PackageRequests> {};

/// An `ArtError` if the bytes are no package with such a root.
std::shared_ptr<Clip> unpack(const std::string& bytes, std::string_view rootName,
                             std::span<const std::string_view> classes) {
    auto read = readPackage(bytes);
    if (!read) throw ArtError("the package is damaged");
    const auto package = std::make_shared<Package>(std::move(*read));
    const auto root = std::ranges::find(package->symbols, rootName, &Symbol::path);
    // The root is looked for before the library is touched, so this failure has nothing to undo.
    if (root == package->symbols.end()) throw ArtError(concat("the package has no symbol \"", rootName, "\""));

    library().addGuest(package, {classes.begin(), classes.end()});
    try {
        return make<Clip>(**root);
    } catch (const ArtError&) {
        // A package whose root can't be made is taken out again, so a failed load leaves no guest
        // behind.
        library().remove(*package);
        throw;
    }
}

}  // namespace

void loadWebPackage(const std::string& url, std::string rootName, std::span<const std::string_view> classes,
                    Callback<Clip&> onLoaded, Callback<const PackageFault&> onFailed) {
    if (!device::isWebAddress(url) && !device::isSiteAddress(url)) {
        const PackageFault fault{concat("not a web address: \"", url, "\""), true};
        // The delay keeps `onFailed` from running inside the caller's own call.
        return after(0, {PackageRequests::getInstance(), [=] { onFailed(fault); }});
    }
    // The span may be gone when the reply comes, so its elements are copied. They are views
    // themselves, so the characters of the class names must outlive the request; literals do.
    const auto onReply = [=, classes = std::vector(classes.begin(), classes.end())](const device::Reply& reply) {
        // Without a body the fetch itself failed, so `isLasting` stays false and another try may
        // succeed.
        if (!reply.body) return onFailed({reply.error});
        std::shared_ptr<Clip> root;
        try {
            root = unpack(*reply.body, rootName, classes);
        } catch (const ArtError& error) {
            return onFailed({error.what(), true});
        }
        // This stands outside the `try`, so an `ArtError` thrown by the callback isn't reported as
        // a bad package. `root` is let go on return, so a callback that wants to keep the clip
        // must take a share in it.
        onLoaded(*root);
    };
    device::current().web().get(url, {PackageRequests::getInstance(), onReply});
}

void stretchToWidth(DisplayObject& object, double width) {
    // An object 200 wide gets a scale of 2.5 to fill 500. An empty one keeps its scale, which
    // avoids dividing by zero.
    if (const double own = object.bounds().width; own > 0) object.setScaleX(width / own);
}

void stretchToHeight(DisplayObject& object, double height) {
    if (const double own = object.bounds().height; own > 0) object.setScaleY(height / own);
}

void stretchTo(DisplayObject& object, double width, double height) {
    stretchToWidth(object, width);
    stretchToHeight(object, height);
}

void place(DisplayObject& object, Point position, double scale) {
    object.setScale(scale);
    object.setPosition(position);
}

void showInLanguage(Clip& clip) {
    clip.gotoAndStop(GameData::getInstance().lang);
}

}  // namespace cartoons
