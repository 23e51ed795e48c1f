/*
 * Sets up the scene that the play tests share, with four small holders whose shapes are plain
 * numbers. open() builds the floor and a FingerDrag over it; carry() makes touches, FingerDrag
 * turns them into a drop, and the drop goes to the floor's handleDrop(). relaunch() depends on its
 * order: save, end the launch, open again.
 */
#include "play/test_floor.h"

#include "play/characters/person_panel.h"
#include "play/holders/hanger.h"
#include "play/holders/seat.h"
#include "play/holders/surface.h"
#include "play/symbols.h"
#include "runtime/library.h"
#include "runtime/package_file.h"
#include "support/beside_program.h"

namespace play {
namespace {

class Desk final : public Surface {
public:
    explicit Desk(const Symbol& art)
        : Surface(art, {.key = "desk", .refuses = {TYPE_PERSON}, .defaults = {{"test.Cake", -150, -30}}}) {}

private:
    // Measured from the desk's origin: a thing may be let go at any height above the top, as long
    // as it stays within 200 to each side.
    bool accepts(const Landing& at) const override { return at.left > -200 && at.right < 200 && at.bottom < 50; }
    double settle(const Landing& at) const override { return at.fallTo(0); }
};

/// Its key is "block_" and the name that its first row gave it.
class Block final : public MovableSurface {
public:
    explicit Block(const Symbol& art) : MovableSurface(art, {}) {}

    void recover() override {
        // The key has to stand before the base class recovers the contents kept under it. One that
        // is already set, as from a saved row, is kept.
        if (getAssetId().empty()) setAssetId("block_" + name());
        MovableSurface::recover();
    }
    bool mayBeGiven(std::string_view key) const override { return key.starts_with("block_"); }

private:
    bool accepts(const Landing& at) const override { return std::abs(at.centre.x) < 40 && between(at.bottom, -60, 0); }
    double settle(const Landing& at) const override { return at.fallTo(-40); }
};

class Stool final : public Seat {
public:
    explicit Stool(const Symbol& art) : Seat(art, {.key = "stool", .place = {0, 10}, .defaultRider = A_PIG}) {}

private:
    bool accepts(const Landing& at) const override { return at.point.length() < 60; }
};

class Rack final : public DropContainer {
public:
    explicit Rack(const Symbol& art) : DropContainer(art, {.takes = {TYPE_CLOTHE}}) {}

    void handleDrop(InteractiveObj& item) override { hook_.hang(item); }

private:
    bool canAcceptItem(const Landing& at) const override { return at.point.length() < 60; }

    Hanger hook_{*this, "c1", 21};
};

// Depth first, parent before child, and it also goes into a match, so a block on a block is found,
// after the one below it. The path has to be that of an InteractiveObj, as the() dereferences the
// result.
void collect(const Container& from, std::string_view path, std::vector<InteractiveObj*>& found) {
    for (Container* part : from.children<Container>()) {
        if (part->classPath() == path) found.push_back(part->as<InteractiveObj>());
        collect(*part, path, found);
    }
}

}  // namespace

void TestFloor::start() {
    // The common start runs first; the art and the classes bound to it follow, before a floor is
    // built from them.
    sim::bareStage({registerSymbols})();
    library().add(std::make_shared<Package>(readPackageFile(besideProgram("fixtures/play.pack")).value()));
    library().bind<Desk>("test.Desk");
    library().bind<Block>("test.Block");
    library().bind<Stool>("test.Stool");
    library().bind<Rack>("test.Rack");
}

void TestFloor::open(std::vector<TableRow> rows) {
    // The rows came by value, so relaunch() can pass table_ itself.
    table_ = std::move(rows);
    floor = &stage().add<BaseFloor>(symbol("test.Floor"),
                                    FloorSetup{.viewWidth = 4000, .assetId = "floor", .table = table_});
    lookAt(0);
    // The layer is added after the floor, so a carried thing is drawn above it.
    drag_.emplace(stage().add(), [this](auto& item, auto* holder, Millis at) { floor->handleDrop(item, holder, at); });
}

void TestFloor::relaunch() {
    PersonPanel::getInstance().savePerson();
    floor->destroyAndSave();
    sim.relaunch();
    open(table_);
}

void TestFloor::lookAt(double left) {
    floor->setX(-FLOOR_MARGIN - left);
    floor->update();
}

std::vector<InteractiveObj*> TestFloor::all(std::string_view path) const {
    std::vector<InteractiveObj*> found;
    collect(stage(), path, found);
    return found;
}

void TestFloor::carry(InteractiveObj& thing, Point to) {
    // A character by its tummy, a thing by the middle of its own art.
    const Point grip = thing.isPerson() ? Point{0, -50} : thing.childAt(0).boundsInParent().centre();
    // The finger takes the thing at its origin + grip and FingerDrag keeps that distance, so
    // letting go at to + grip puts the origin at `to`.
    sim.drag(thing.localToGlobal() + grip, to + grip);
    sim.wait(2000);
}

Point TestFloor::placeOf(const DisplayObject& object) {
    const Point place = object.localToGlobal();
    return {std::round(place.x), std::round(place.y)};
}

}  // namespace play
