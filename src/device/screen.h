#pragma once

namespace device {

enum class Orientation { Upright, UpsideDown, RotatedLeft, RotatedRight };

constexpr bool isPortrait(Orientation orientation) {
    return orientation == Orientation::Upright || orientation == Orientation::UpsideDown;
}

/// Which way up the screen is held. Its size is the stage's.
class Screen {
public:
    virtual ~Screen() = default;

    virtual Orientation orientation() const = 0;
    virtual void setOrientation(Orientation orientation) = 0;
};

}  // namespace device
