#pragma once

#include "play/objects/scene_item.h"

// Scenery that answers a tap. It lets the press go on, so that a slide which starts on it still moves the camera.

namespace play {

/// Calls `onTap` when a finger is lifted from it close to where that finger came down on it.
class TapItem : public NormalSceneItem {
public:
    explicit TapItem(const Symbol& art, std::optional<Rect> placeArea = {});

protected:
    virtual void onTap() = 0;

private:
    /// Whether a tap uses its press up. If not, a later release at the same spot is a tap again.
    virtual bool forgetsPress() const { return true; }
    void onDown(const TouchEvent& press);
    void onStop(const TouchEvent& release);

    int touchedId_ = 0;
    std::optional<Point> touchPt_;
};

/// Frame 1 is off and frame 2 on. One whose name begins with "lamp" also lights its patch in the night.
/// If its art has a child "lamp", only that takes touches.
class BaseLamp : public TapItem {
public:
    explicit BaseLamp(const Symbol& art, std::string fxId = "FX_LAMP", std::optional<Rect> placeArea = {});

protected:
    virtual void handleClick();

private:
    void onTap() final { handleClick(); }
    bool forgetsPress() const final { return false; }
    Pick pickContent(Point point) override;

    std::string fxId_;
};

/// Shows frame 2 from its first tap on.
class Click2Play : public TapItem {
public:
    using TapItem::TapItem;

protected:
    virtual void handleClick();

private:
    void onTap() final;
};

/// Shows its next frame at each tap, round and round.
class Click2Loop : public Click2Play {
public:
    using Click2Play::Click2Play;

protected:
    void handleClick() override { gotoAndStop(isOnLastFrame() ? 1 : currentFrame() + 1); }
};

}  // namespace play
