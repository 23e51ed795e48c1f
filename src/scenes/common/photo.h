#pragma once

#include "play/objects/interactive_obj.h"
#include "scenes/common/photo_file.h"

namespace common {

/// A print from the photo booth. Its pixels live in a file of their own, which its row names, and which goes when the
/// scene is left and no stored row names it any more. One that has no pixels when it is first shown takes itself away.
class Photo final : public InteractiveObj {
public:
    static constexpr auto CLASS_PATH = "ui.bcgc.Photo";
    static constexpr int WIDTH = 60;
    static constexpr int HEIGHT = 81;

    explicit Photo(const Symbol& art);
    /// A new photo, whose file is written at once.
    Photo(const Symbol& art, const std::shared_ptr<const Picture>& pixels);

    void initFromLocal(std::string_view name);
    /// That of its file; empty if it has none.
    std::string getName() const { return file_ ? file_->name() : ""; }

    void writeRowFields(RowFields& fields) override { fields.file = getName(); }
    void readRowFields(const RowFields& fields) override { initFromLocal(fields.file.value_or("")); }

private:
    void show(const std::shared_ptr<const Picture>& pixels);
    void leaveIfBlank();

    std::optional<PhotoFile> file_;
    Weak<DisplayObject> bitmap_;
};

}  // namespace common
