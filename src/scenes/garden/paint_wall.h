#pragma once

#include "play/objects/scene_item.h"
#include "runtime/draw_list.h"
#include "scenes/garden/vocabulary.h"

namespace garden {

/// The slate wall, with a pen to draw on it and an eraser to wipe it. Strokes go straight into one picture, so a
/// drawing costs the same however long it took. It is never saved.
class PaintWall final : public NormalSceneItem {
public:
    explicit PaintWall(const Symbol& art);

private:
    /// A tool is held above the finger, so that the child sees what it does.
    struct Tool {
        Clip& view;
        Point home;
        double lift;      ///< from the finger up to the tool
        double tipLift;   ///< from the finger up to the line
        double rotation;  ///< while it is held
        double lineWidth;
        Blend blend;
    };

    struct Stroke {
        const Tool& tool;
        int finger;
        Point tip;
    };

    void begin(const Tool& tool, TouchEvent& press);
    void follow(const TouchEvent& touch);
    void end(const TouchEvent& release);
    /// Puts the tool over the finger, and gives the point that its tip touches.
    Point hold(const Tool& tool, const TouchEvent& touch);

    const Tool pen_{child("pen"), {256, 104}, 150, 90, -90, 10, Blend::Normal};
    const Tool eraser_{child("ca"), {372, 85}, 70, 50, 0, 30, Blend::Erase};
    std::shared_ptr<Picture> drawing_;
    Matrix toPixels_;  // from the wall to the drawing
    std::optional<Stroke> stroke_;
};

}  // namespace garden
