#pragma once

#include "play/objects/interactive_obj.h"
#include "scenes/stage/vocabulary.h"

namespace stage {

/// Where a tool works, in its own coordinates.
struct ToolPoints {
    Point test;   ///< this must come near a face
    Point smoke;  ///< and the puff appears here
};

/// Dragged over a face, it makes a puff of smoke, and then none for a while.
class MakeupTool : public InteractiveObj {
public:
    MakeupTool(const Symbol& art, const ToolPoints& points, const Traits& traits = {})
        : InteractiveObj(art, traits), points_(points) {}

    void doAction(ActionInfo action) override;

private:
    void puffAtFaces();

    ToolPoints points_;
    Millis lastPuff_ = 0;
};

/// A lipstick.
class KouHong final : public MakeupTool {
public:
    explicit KouHong(const Symbol& art) : MakeupTool(art, {{0, -50}, {0, -50}}, {.inHandLimit = 20}) {}

private:
    void onDown(TouchEvent& press) override;
};

/// The spray bottle, which sprays while it is held.
class PenHu final : public MakeupTool {
public:
    explicit PenHu(const Symbol& art) : MakeupTool(art, {{50, 50}, {-50, -50}}) { stop(); }

    void doAction(ActionInfo action) override;
};

/// The hair dryer, which tilts and blows while it is held.
class ChuiFengJi final : public InteractiveObj {
public:
    explicit ChuiFengJi(const Symbol& art) : InteractiveObj(art) { stop(); }

    void doAction(ActionInfo action) override;
};

}  // namespace stage
