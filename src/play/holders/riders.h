#pragma once

#include "play/objects/interactive_obj.h"

// For every holder that carries characters in layers of its own, and stores them by number.

namespace play {

/// The thing that came into `layer` last, or null.
InteractiveObj* occupantOf(const Container& layer);

/// Has the scene drop the occupant of `layer` again, if there is one, anywhere but into `holder`.
void releaseOccupant(const Container& layer, const IDropHandler& holder);

/// The animal number of the occupant; 0 if there is none, or it is no character.
int riderOf(const Container& layer);

/// Puts the character of a stored number into `layer` at `place`. 0 is nobody, and gives null.
InteractiveObj* restoreRider(Container& layer, int number, Point place);

/// Stores whole numbers as text, such as "9" or "9_0".
void saveNumbers(const std::string& key, const std::vector<int>& numbers, char separator = ',');

/// Exactly `count` numbers. A text of any other form is logged, and counts as nothing stored.
std::optional<std::vector<int>> readNumbers(const std::string& key, size_t count, char separator = ',');

/// Nothing if nothing is stored. A text that is no number is logged, and reads as 0.
std::optional<int> readNumber(const std::string& key);

}  // namespace play
