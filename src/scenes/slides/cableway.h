#pragma once

#include "play/holders/surface.h"
#include "play/objects/tap_items.h"
#include "scenes/common/lever.h"
#include "scenes/slides/vocabulary.h"

namespace slides {

/// The cableway's entrance: a platform with two steps up to it and a control desk beside it.
class SuoDaoRuKou final : public Surface {
public:
    explicit SuoDaoRuKou(const Symbol& art);

private:
    bool accepts(const Landing& at) const override;
    double settle(const Landing& at) const override;
};

/// The cableway's lever, which sends the cabin up the mountain and back. Its art stops at frame 1.
using SuoDaoKouGan = common::Lever;

}  // namespace slides
