#pragma once

#include "minigames/link_board.h"
#include "minigames/vocabulary.h"
#include "runtime/clip.h"

namespace minigames {

/// A picture card of the linking game, centred on its position.
class LianLianKanCard final : public Clip {
public:
    static constexpr std::string_view CLASS_PATH = "ui.minigames.LianLianKanCard";
    static constexpr double SIZE = 282;

    using Clip::Clip;

    CardKind kind() const { return picture_.currentFrame(); }
    void setKind(CardKind kind) { picture_.gotoAndStop(kind); }
    bool isSelected() const { return back_.currentFrame() == 2; }
    void setSelected(bool selected) { back_.gotoAndStop(selected ? 2 : 1); }

    /// Whether a tap at this point of its parent means this card. The selected look is a little larger.
    bool covers(Point point) const { return distance(point, position()) < SIZE / 2 + (isSelected() ? 3 : 0); }

    Cell cell;

private:
    Clip& back_ = child("back");
    Clip& picture_ = child("picture");
};

}  // namespace minigames
