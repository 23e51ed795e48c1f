#pragma once

#include "play/holders/hanger.h"
#include "scenes/ticket_hall/vocabulary.h"

namespace ticket_hall {

/// A clothes stand: a dummy that wears one garment and one hat.
class YiJia final : public DropContainer {
public:
    YiJia(const Symbol& art, const std::string& key);

    void handleDrop(InteractiveObj& item) override;
    void save() override;
    void recover() override;

private:
    static constexpr int RAINCOAT = 40;
    static constexpr int RAIN_HAT = 35;

    bool canAcceptItem(const Landing& at) const override;

    Hanger cloth_{*this, "body.cloth", RAINCOAT};
    Hanger hat_{*this, "body.hat", RAIN_HAT, Hanger::Shows::Hat};
};

}  // namespace ticket_hall
