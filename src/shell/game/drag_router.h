#pragma once

#include <vector>

#include "play/objects/interactive_obj.h"
#include "shell/game/camera.h"
#include "shell/game/scene_host.h"

namespace shell {

/// Carries things under fingers, any number at once, scrolls the scene while one is near an edge of the screen, and
/// hands each to the tray or the scene when it is let go.
class DragRouter final : public Owner {
public:
    /// Hears the drags that start anywhere in `screen`.
    DragRouter(DisplayObject& screen, Container& dragLayer, SceneHost& host, Camera& camera);

private:
    struct Drag {
        Weak<play::InteractiveObj> thing;
        int finger;
        Point grip;  ///< from the thing to the finger
    };

    void onDragStart(const play::DragEvent& event);
    void onDragDrop(const play::DragEvent& event);
    void onMove(const TouchEvent& touch);
    void onRelease(const TouchEvent& touch);
    void scrollAtEdge(const TickInfo& info);

    void carry(play::InteractiveObj& thing, Point to);
    void drop(play::InteractiveObj& thing);
    double edgeSpeed(double x) const;
    /// Ends the drag of `thing`, and those whose things a machine or a character has taken away.
    void forget(const play::InteractiveObj* thing = nullptr);

    Container& dragLayer_;
    SceneHost& host_;
    Camera& camera_;
    std::vector<Drag> drags_;
    double dragAutoSpeed_ = 0;
};

}  // namespace shell
