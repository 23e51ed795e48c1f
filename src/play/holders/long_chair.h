#pragma once

#include "play/objects/holder.h"

namespace play {

/// A bench. Characters and things stand side by side on it: a newcomer pushes its neighbours aside, and those that
/// are pushed past an end fall off.
class BaseLongChair : public DropContainer {
public:
    explicit BaseLongChair(const Symbol& art, const HolderSetup& setup = {}) : DropContainer(art, setup) {}

    void handleDrop(InteractiveObj& item) override;

protected:
    bool canAcceptItem(const Landing& at) const override;
    /// It counts as 20 units less high than its art.
    Rect contentBounds(const Matrix& matrix) const override;

    Container& layer() const { return layer_; }

private:
    void pushAside(const InteractiveObj& newcomer, const Rect& place);
    bool fallsOff(const InteractiveObj& item, double shift) const;

    Rect hitRect_ = child("hitView").boundsIn(*this);
    Container& layer_ = addLayer();
};

}  // namespace play
