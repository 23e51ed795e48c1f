#pragma once

#include "play/objects/holder.h"
#include "scenes/pool/vocabulary.h"

namespace pool {

/// The round stage. Characters let go high on it stand behind its counter, and all else in front.
class CenterStage final : public DropContainer {
public:
    explicit CenterStage(const Symbol& art);

    void handleDrop(InteractiveObj& item) override;
    void save() override;
    void recover() override;

private:
    bool canAcceptItem(const Landing& at) const override;

    Container& personContainer_ = addLayer();
    Container& container_ = addLayer();
};

}  // namespace pool
