#pragma once

#include "play/floor/base_floor.h"
#include "play/floor/day_night.h"

namespace play {

/// One storey of a hall of several, with its night. It is on display only while it is within a screen of the camera.
class FloorVo : public Owner {
public:
    FloorVo(std::shared_ptr<BaseFloor> view, std::shared_ptr<DarkLayer> dark, Container& container,
            Container& darkContainer);

    double x() const { return position_.x; }
    double y() const { return position_.y; }
    void setX(double x);
    void setY(double y);

    double minX = 0;
    double maxX = 0;

private:
    void place();

    std::shared_ptr<BaseFloor> view_;
    std::shared_ptr<DarkLayer> dark_;
    Weak<Container> container_;
    Weak<Container> darkContainer_;
    Point position_;
};

}  // namespace play
