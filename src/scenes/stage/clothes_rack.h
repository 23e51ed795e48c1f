#pragma once

#include "play/floor/curves.h"
#include "play/holders/hanger.h"
#include "scenes/stage/vocabulary.h"

namespace stage {

struct RackSetup {
    std::string key;
    std::vector<int> configs;  ///< the costumes of the first visit, from the far end
    LineVo zhouXian;           ///< the line on the floor beneath its rail
    Rect placeArea;
};

/// A rack of five costumes. It stands at a slant, so characters pass in front of it on its left and behind it on its
/// right.
class YiJia final : public DropContainer, public IXieChangWuTi {
public:
    YiJia(const Symbol& art, const RackSetup& setup);

    bool isLowerThan(Point point) const override;
    void handleDrop(InteractiveObj& item) override { hookFor(item.getPointIn(*this))->hang(item); }
    void save() override;
    void recover() override;

private:
    bool canAcceptItem(const Landing& at) const override { return hookFor(at.point) != nullptr; }
    /// The first hook just above which the point lies, or null.
    Hanger* hookFor(Point point) const;

    Hangers hooks_;
    LineVo zhouXian_;
};

}  // namespace stage
