#pragma once

#include "runtime/display_object.h"
#include "runtime/symbol.h"

namespace runtime {

/// Shows artwork. It is touched where its pixels are drawn.
class Drawing : public DisplayObject {
public:
    explicit Drawing(std::shared_ptr<const Artwork> artwork) : artwork_(std::move(artwork)) {}

protected:
    void setArtwork(Artwork artwork) { artwork_ = std::make_shared<Artwork>(std::move(artwork)); }

    Rect contentBounds(const Matrix& matrix) const override { return matrix.apply(artwork_->bounds); }
    Pick pickContent(Point point) override;
    void drawContent(DrawListBuilder& builder) const override;

private:
    std::shared_ptr<const Artwork> artwork_;
};

/// Shows a picture that code made, with its top left corner on the origin. Changes to the picture show at once.
class Bitmap final : public Drawing {
public:
    explicit Bitmap(const std::shared_ptr<const Picture>& picture, double pixelsPerUnit = 1);
};

/// Words that the code sets.
class TextField final : public Drawing {
public:
    explicit TextField(TextStyle style, std::string_view text = {});

    const std::string& text() const { return text_; }
    void setText(std::string_view text);

private:
    TextStyle style_;
    std::string text_;
};

}  // namespace runtime
