#pragma once

#include <list>

#include "core/mouse_click.h"
#include "play/holders/surface.h"
#include "scenes/stage/vocabulary.h"

namespace stage {

/// The stage itself. Anything may stand on its boards, and three buttons change the backdrop behind closed curtains.
class StageArea final : public Surface {
public:
    explicit StageArea(const Symbol& art);

    void save() override;
    void recover() override;

private:
    bool accepts(const Landing& at) const override { return at.left > -612 && at.right < 620 && at.bottom < 442; }
    double settle(const Landing& at) const override { return std::max(0.0, 341 - at.in(layer()).bottom); }

    void onClick(int backdrop);
    void initAni();
    void initNextAni();
    void markButton(int chosen);
    void showBackdrop(std::string_view cloth);

    Clip& ani_ = child("ani");
    int stageIdx_ = 2;  // the backdrop shown, from 1
    int nextStageIdx_ = stageIdx_;
    std::list<MouseClick> buttons_;
};

}  // namespace stage
