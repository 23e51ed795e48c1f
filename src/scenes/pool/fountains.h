#pragma once

#include "core/ticker.h"
#include "play/objects/tap_items.h"
#include "scenes/pool/vocabulary.h"

namespace pool {

/// The moving shower: three pipes that spray without pause, and that fingers slide along their rail.
class YiDongPenTou final : public NormalSceneItem {
public:
    explicit YiDongPenTou(const Symbol& art);

    Rect drawnArea() const override;

private:
    struct Pipe {
        Clip& view;
        double restX;
        Point spout;  ///< while the pipe is at rest
        bool isHeld = false;
        Scope dragging;
    };

    struct Drop {
        DisplayObject* view;
        Point velocity;
        Millis age = 0;
    };

    void grab(Pipe& pipe, TouchEvent& press);
    void onTick(const TickInfo& tick);
    void spray(const Pipe& pipe);

    Pipe pipes_[3]{
        {child("mc1"), -120, {-138, -195}}, {child("mc2"), 18, {14, -282}}, {child("mc3"), 127, {121, -190}}};
    Container& dropLayer_ = add<Container>();
    std::vector<Drop> drops_;
};

/// The octopus fountain. A tap makes it rain from under its arms for two seconds.
class PenShuiZhangYu final : public Click2Play {
public:
    explicit PenShuiZhangYu(const Symbol& art);

private:
    struct Drop {
        DisplayObject* view;
        double speed = 0;
    };

    void handleClick() override;
    void onTick(const TickInfo& tick);

    Container& dropLayer_ = add<Container>();
    std::vector<Drop> drops_;
    Millis sprayTime_ = 0;
};

}  // namespace pool
