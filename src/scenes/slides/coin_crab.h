#pragma once

#include "core/mouse_click.h"
#include "play/objects/holder.h"
#include "scenes/slides/vocabulary.h"

namespace slides {

/// The crab at the cableway. Once it has eaten a coin, its sign shows another of the maker's apps.
class SuoDaoKouCrab final : public DropContainer {
public:
    explicit SuoDaoKouCrab(const Symbol& art);

    void handleDrop(InteractiveObj& coin) override;

private:
    bool canAcceptItem(const Landing& at) const override;
    void finishEating();
    void openStore();

    Clip& ani_ = child("ani");  // its art stops at frame 1
    Clip& crab_ = child("crab");
    Clip& sign_ = child("crab.body.movies");
    Clip& bubbles_ = child("paopao");
    Weak<InteractiveObj> coin_;
    MouseClick click_{crab_, {*this, &SuoDaoKouCrab::openStore}};
};

}  // namespace slides
