#pragma once

#include <functional>
#include <stdexcept>

namespace runtime {

/// The art lacks a symbol or a child that the code names.
class ArtError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Runs `gameCode`; an `ArtError` ends it and is reported as a warning.
void reportArtErrors(const std::function<void()>& gameCode);

/// The one way into game code, for a touch, a frame or a notice from the device. An `ArtError` is reported and ends
/// only this turn. Afterwards the hooks of the frames just entered run, and what lost its last owner ends.
void runTurn(const std::function<void()>& gameCode);

}  // namespace runtime
