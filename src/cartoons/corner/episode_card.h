#pragma once

#include <optional>

#include "cartoons/app_info.h"
#include "runtime/clip.h"

// An episode's card, in the list or in the strip, is the clip "item" plus its number, drawn from its top left corner.
namespace cartoons {

/// Fills in the card of an episode in `tray`, and moves it to `layer`. False if the art has none.
bool moveCard(Container& tray, Container& layer, int number, const Episode& episode, int languageFrame);

/// The number of the episode whose card is the first thing in `layer` at a point of it.
std::optional<int> episodeAt(const Container& layer, Point point);

}  // namespace cartoons
