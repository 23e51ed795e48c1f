#pragma once

#include "play/objects/holder.h"

namespace play {

/// One hook of a stand: a picture whose frame is the id of the garment or hat on it, and whose last frame is empty.
/// What hangs there becomes a real thing only when it is pressed, and then is dragged at once.
class Hanger final : public Owner {
public:
    enum class Shows { Garment, Hat };

    /// `picture` is the path of the clip in the stand's art.
    Hanger(DropContainer& stand, std::string_view picture, int frame, Shows shows = Shows::Garment);

    /// In the stand's coordinates.
    Point position() const { return picture_.positionIn(stand_); }
    bool isEmpty() const { return picture_.isOnLastFrame(); }
    /// As it is stored.
    int frame() const { return picture_.currentFrame(); }
    void show(int frame) { picture_.gotoAndStop(frame); }

    /// Makes what hangs there a real thing at the hook, in the stand, and leaves the hook empty. Null if it was.
    InteractiveObj* takeDown();
    /// Shows the garment or hat `item`, which is then gone. Whatever still hung there is released into the scene.
    void hang(InteractiveObj& item);

private:
    void onDown(TouchEvent& press);

    DropContainer& stand_;
    Clip& picture_;
    Shows shows_;
};

/// The hooks of a rack: the pictures `stem` + 1, `stem` + 2 and so on, one for each of the starting frames.
class Hangers {
public:
    Hangers(DropContainer& stand, std::string_view stem, const std::vector<int>& frames);

    /// The first hook for whose position `test` holds, or null.
    Hanger* find(const std::function<bool(Point)>& test) const;

    std::vector<int> frames() const;
    /// Hooks beyond the end of the list stay as they are.
    void show(const std::vector<int>& frames);

private:
    std::vector<std::unique_ptr<Hanger>> hooks_;
};

}  // namespace play
