#pragma once

#include "play/holders/surface.h"
#include "scenes/pool/vocabulary.h"

namespace pool {

/// Where a bucket takes things, and where they come to rest in it.
struct BucketShape {
    double highestBottom;
    double lowestTop;
    double line;
};

/// A bucket on the food raft. Long things are stood upright in it.
class Bucket : public Surface {
public:
    void handleDrop(InteractiveObj& item) override;
    void recover() override;

protected:
    Bucket(const Symbol& art, const std::string& key, const BucketShape& shape, const ChildRows& defaults);

private:
    bool accepts(const Landing& at) const override;
    double settle(const Landing& at) const override { return at.fallTo(shape_.line); }

    BucketShape shape_;
};

/// The bucket of bottles.
class JiuTong final : public Bucket {
public:
    explicit JiuTong(const Symbol& art);
};

/// The bucket of fruit skewers.
class ShuiGuoTong final : public Bucket {
public:
    explicit ShuiGuoTong(const Symbol& art);
};

}  // namespace pool
