#pragma once

#include <array>

#include "play/holders/hanger.h"
#include "play/objects/wearables.h"
#include "scenes/stage/vocabulary.h"

namespace stage {

/// A leafy branch, for whoever plays the tree to hold out.
class DaShuCha final : public InteractiveObj {
public:
    explicit DaShuCha(const Symbol& art) : InteractiveObj(art, {.type = TYPE_SHU_CHA}) {}

    void doAction(ActionInfo action) override;
    /// If another branch has taken its side of the stand meanwhile, it comes back beside the stand.
    void reborn() override;
};

/// The stand of the tree costume, with a branch for each arm. The fifth picture book hides in its crown.
class TreeClothSuit final : public DropContainer {
public:
    explicit TreeClothSuit(const Symbol& art);

    void handleDrop(InteractiveObj& item) override;
    void save() override;
    void recover() override;

private:
    struct Side {
        Container& holder;
        Pose branchPose;
    };

    bool canAcceptItem(const Landing& at) const override;

    Hanger cloth_{*this, "cloth", Cloth::TREE};
    std::array<Side, 2> sides_{{{child("leftC"), {.position = {-90, 65}, .rotation = -21}},
                                {child("rightC"), {.position = {90, 72}, .rotation = 156}}}};
};

}  // namespace stage
