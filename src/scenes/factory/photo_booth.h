#pragma once

#include "core/mouse_click.h"
#include "play/holders/surface.h"
#include "runtime/picture.h"
#include "scenes/factory/vocabulary.h"

namespace factory {

/// The photo booth: a little stage with backdrops to choose from, and a camera that prints what stands there.
/// Only the stage is saved: a print has to be taken out of the slot to be kept.
class PaiZhaoTing final : public Surface {
public:
    explicit PaiZhaoTing(const Symbol& art);

private:
    bool accepts(const Landing& at) const override { return at.left > -248 && at.right < 151 && at.bottom < 381; }
    double settle(const Landing& at) const override;

    void turnBackdrop(std::string_view button, int step, const std::string& analyticsEvent);
    void pressShutter();
    std::shared_ptr<Picture> capture();
    void print();
    void slideOut(double height);

    Clip& backdrop_ = child("bg");
    Clip& blind_ = child("ani");  // hides the backdrop while it changes
    Clip& light_ = child("light");
    Clip& slot_ = child("photoAni");
    int bgFrame_ = 1;
    bool isCapturing_ = false;
    MouseClick prev_{child("btnPrev"), {*this, [this] { turnBackdrop("btnPrev", -1, "拍照左按钮"); }}};
    MouseClick next_{child("btnNext"), {*this, [this] { turnBackdrop("btnNext", 1, "拍照右按钮"); }}};
    MouseClick shutter_{child("btnCamera"), {*this, &PaiZhaoTing::pressShutter}};
};

}  // namespace factory
