#pragma once

#include "core/mouse_click.h"
#include "play/holders/seat.h"
#include "play/holders/surface.h"
#include "scenes/stage/vocabulary.h"

namespace stage {

/// A dressing table. Its drawer and its stool are part of its art, and are saved with it.
class MakeupDesk : public Surface {
public:
    MakeupDesk(const Symbol& art, const std::string& key, const ChildRows& defaults)
        : Surface(art, {.key = key, .refuses = {TYPE_PERSON}, .layer = "container", .defaults = defaults}) {}

private:
    bool accepts(const Landing& at) const override { return at.left > -177 && at.right < 177 && at.bottom < 40; }
    double settle(const Landing& at) const override { return at.fallTo(-18); }
};

/// The table with the pile of face masks, which never runs out.
class MakeupDesk3 final : public MakeupDesk {
public:
    MakeupDesk3(const Symbol& art, const std::string& key, const ChildRows& defaults);

private:
    void onDown(TouchEvent& press);
};

/// A table's drawer. A tap opens and shuts it.
class MakeupChouDi final : public Surface {
public:
    MakeupChouDi(const Symbol& art, const std::string& key, const ChildRows& defaults);

private:
    bool accepts(const Landing& at) const override {
        return isOpen() && at.rect.height <= 130 && at.left > -156 && at.right < 156 && between(at.bottom, -70, 55);
    }
    double settle(const Landing& at) const override { return std::clamp(at.bottom, -13.0, 55.0) - at.bottom; }
    bool isOpen() const { return door_.currentFrame() == 2; }
    void setOpen(bool open);
    void onDoorClicked() { setOpen(!isOpen()); }

    Clip& door_ = child("door");
    MouseClick click_{door_, {*this, &MakeupChouDi::onDoorClicked}};
};

/// A table's stool, for one character or one thing. Its name in the table's art tells it from the other two.
class MakeupDengZi final : public Seat {
public:
    explicit MakeupDengZi(const Symbol& art) : Seat(art, {.takes = {}, .keeps = SeatSetup::Keeps::Rows}) {}

    std::string ownKey() const override { return "juesebanyan_makeupdeng" + name(); }
    void recover() override;

private:
    bool accepts(const Landing& at) const override {
        return std::abs(at.point.x) <= 50 &&
               (at.isPerson ? between(at.point.y, -49, 67) : between(at.point.y, -92, -10));
    }
    Point placeFor(const Landing& at) const override { return at.isPerson ? Point{0, 20} : Point{0, -40}; }
};

/// A plate of little flowers, which is carried about with whatever lies on it.
class MakeupPlante final : public MovableSurface {
public:
    explicit MakeupPlante(const Symbol& art);

private:
    bool accepts(const Landing& at) const override {
        return at.left > -90 && at.right < 90 && between(at.bottom, -8, 40);
    }
    /// What lies on it takes no drops.
    IDropHandler* findNested(const InteractiveObj&, const IDropHandler*) override { return nullptr; }
};

}  // namespace stage
