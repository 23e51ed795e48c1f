#pragma once

#include "play/objects/interactive_obj.h"
#include "scenes/common/vocabulary.h"

namespace common {

/// A present. A tap opens it: the gift takes its place, and the box is gone.
class GiftBox : public InteractiveObj, public IGiftBox {
public:
    /// While it holds nothing it gives a new `defaultGift`, or without that class path a reward by chance.
    explicit GiftBox(const Symbol& art, std::string defaultGift = {});

    std::shared_ptr<InteractiveObj> takeGift() override { return std::exchange(gift_, nullptr); }
    void setGift(std::shared_ptr<InteractiveObj> gift) override { gift_ = std::move(gift); }
    void showTransformAni() override;

    void writeRowFields(RowFields& fields) override;
    void readRowFields(const RowFields& fields) override;
    void destroy() override;

protected:
    /// Opens it.
    virtual void back2Item();

private:
    void handleAsClick() override;
    std::shared_ptr<InteractiveObj> unpack();

    std::shared_ptr<InteractiveObj> gift_;
    std::string defaultGift_;
    Weak<Clip> curAni_;
};

/// The present that hides the first picture book. It is there only until that book has been found.
class GBox6 final : public GiftBox {
public:
    explicit GBox6(const Symbol& art);

private:
    void back2Item() override;
};

}  // namespace common
