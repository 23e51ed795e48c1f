#pragma once

#include <string>

#include "runtime/clip.h"
#include "runtime/draw_list.h"

namespace sheet {

/// Cards with a picture and a caption, laid out in rows.
class Page {
public:
    explicit Page(int width) : width_(width) {}

    /// The widest picture that fits.
    double room() const;
    bool empty() const { return steps_.empty(); }

    /// Adds a card that shows `area` of the clip as it is now.
    void add(const runtime::Clip& clip, const runtime::Rect& area, double scale, const std::string& caption);
    void endRow();
    /// False if the page is too large, or the file cannot be written.
    bool write(const std::string& path) const;

private:
    void fill(const runtime::Rect& rect, runtime::Colour colour);

    int width_;
    runtime::Point next_;  ///< where the next card goes
    runtime::Rect used_;
    runtime::DrawList steps_;
};

}  // namespace sheet
