#pragma once

#include "runtime/clip.h"
#include "shell/events.h"

namespace shell {

/// Brings `screen` the root clip of the package `id`, a literal. When the screen leaves the display it is emptied and
/// the package released. A package in which `onLoaded` meets an `ArtError` has failed too.
/// Without `onFailed` the game cannot go on: it names the file and exits.
void loadScreenPackage(Container& screen, std::string_view id, Callback<Clip&> onLoaded, Callback<> onFailed = {});

}  // namespace shell
