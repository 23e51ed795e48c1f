#pragma once

#include "play/holders/hanger.h"
#include "scenes/factory/vocabulary.h"

namespace factory {

/// The coat rack: three hooks for garments, under a shelf for anything.
class YiMaoJia final : public DropContainer {
public:
    explicit YiMaoJia(const Symbol& art);

    void handleDrop(InteractiveObj& item) override;
    void save() override;
    void recover() override;

private:
    static constexpr int PUFFER_JACKET = 37;
    static constexpr int OVERALLS = 38;
    static constexpr int DUFFLE_COAT = 39;

    bool canAcceptItem(const Landing& at) const override;
    /// Null unless it is a garment, low enough and near a hook.
    Hanger* hookFor(const Landing& at) const;

    Hangers hooks_{*this, "cloth", {OVERALLS, PUFFER_JACKET, DUFFLE_COAT}};
    Container& shelf_ = listLayer("container");
};

}  // namespace factory
