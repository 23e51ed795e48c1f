#pragma once

#include <span>
#include <string>

#include "cartoons/vocabulary.h"
#include "runtime/clip.h"

// The views of this folder come from the web, where any clip may prove to have frames that end its children. So a view
// is held, and its children are looked up when they are needed: no reference to one outlasts a turn.
namespace cartoons {

/// Why a package from the web did not arrive.
struct PackageFault {
    std::string why;
    bool isLasting = false;  ///< the address or the bytes are unusable, so fetching it again brings the same
};

/// Fetches a package into the library as a guest that may bind only the classes named, those that its page is drawn
/// with, and makes its symbol `rootName`. It waits in no queue, so a slow server holds up none of the game's own
/// packages.
void loadWebPackage(const std::string& url, std::string rootName, std::span<const std::string_view> classes,
                    Callback<Clip&> onLoaded, Callback<const PackageFault&> onFailed);

/// A share in the object's life.
template <class T>
std::shared_ptr<T> hold(T& object) {
    return std::static_pointer_cast<T>(object.shared_from_this());
}

/// Scales an upright object along one axis, so that its parent sees it that large.
void stretchToWidth(DisplayObject& object, double width);
void stretchToHeight(DisplayObject& object, double height);
void stretchTo(DisplayObject& object, double width, double height);

/// Scales both axes alike, and moves the origin.
void place(DisplayObject& object, Point position, double scale);

/// Puts a clip that is drawn in all three languages on the player's.
void showInLanguage(Clip& clip);

}  // namespace cartoons
