#pragma once

#include "play/objects/scene_item.h"
#include "scenes/slides/vocabulary.h"

namespace slides {

/// The sand pile. It can be dug once a visit, and hides the sixth picture book.
class ShaBao final : public NormalSceneItem {
public:
    explicit ShaBao(const Symbol& art);

    void doGC() override;

private:
    void dig(TouchEvent& press);
    void uncover();
};

}  // namespace slides
