#pragma once

#include "play/objects/holder.h"
#include "scenes/factory/vocabulary.h"

namespace factory {

/// The space-suit stand: four pods. A character in one is only its picture, in a suit, until a press brings it out.
class TaiKongFus final : public DropContainer {
public:
    explicit TaiKongFus(const Symbol& art);

    void handleDrop(InteractiveObj& person) override;
    bool keepsCharacter(int number) const override;
    void save() override;
    void recover() override;

private:
    bool canAcceptItem(const Landing& at) const override { return podAt(at.point) != nullptr; }
    /// The pod for a character whose feet are at `point`, or null.
    Clip* podAt(Point point) const;
    /// Empties the pod, and stands whoever was in it at `offset` from it. Null if nobody was.
    InteractiveObj* letOut(Clip& pod, Point offset);

    std::array<Clip*, 4> pods_{&child("c1"), &child("c2"), &child("c3"), &child("c4")};
};

}  // namespace factory
