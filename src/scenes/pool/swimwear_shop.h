#pragma once

#include "play/holders/hanger.h"
#include "scenes/pool/vocabulary.h"

namespace pool {

/// The swimwear shop: four hangers, two hat hooks in its art, a counter, and the ring of decking in front.
class YongYiDian final : public DropContainer {
public:
    explicit YongYiDian(const Symbol& art);

    void handleDrop(InteractiveObj& item) override;
    void save() override;
    void recover() override;

private:
    bool canAcceptItem(const Landing& at) const override;
    Hanger* hangerFor(const Landing& at) const;

    Hangers hangers_;
    Container& container_ = addLayer();
};

/// A hook for one hat.
class HatHook final : public DropContainer {
public:
    HatHook(const Symbol& art, const std::string& key, int defaultHat);

    void handleDrop(InteractiveObj& hat) override;
    void save() override;
    void recover() override;

private:
    bool canAcceptItem(const Landing& at) const override;

    int defaultHat_;
};

}  // namespace pool
