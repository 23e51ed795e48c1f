/*
 * Shows a picture from the photo booth, either fresh pixels that are written to a new file or
 * those read back from a named one. Whether there is anything to show is checked once, on reaching
 * the stage.
 */
#include "scenes/common/photo.h"

#include "play/objects/damage.h"
#include "runtime/drawing.h"

namespace common {

Photo::Photo(const Symbol& art) : InteractiveObj(art, {.type = TYPE_PHOTO, .canReborn = false}) {
    once(ADDED_TO_STAGE, {*this, &Photo::leaveIfBlank});
}

Photo::Photo(const Symbol& art, const std::shared_ptr<const Picture>& pixels) : Photo(art) {
    show(pixels);
    file_ = PhotoFile::fresh();
    file_->write(*pixels);
}

void Photo::initFromLocal(std::string_view name) {
    if (name.empty()) return;
    file_ = PhotoFile::named(name);
    if (!file_) return warnDamaged("Photo", "names \"", name, "\", which is not the name of a photo");
    // If reading fails, `file_` stays set, so getName() still gives the name.
    if (const auto pixels = file_->read()) show(pixels);
}

void Photo::show(const std::shared_ptr<const Picture>& pixels) {
    if (bitmap_) bitmap_->removeFromParent();
    bitmap_ = &add<Bitmap>(pixels);
    // Centres the picture on the origin: 60 by 81 starts at -30, -40.5.
    bitmap_->setPosition({-WIDTH / 2.0, -HEIGHT / 2.0});
}

void Photo::leaveIfBlank() {
    if (!bitmap_) InteractiveObj::destroyCompletlly();  // a file that could not be read is left alone
}

}  // namespace common
