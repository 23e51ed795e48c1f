#pragma once

#include "books/vocabulary.h"
#include "runtime/container.h"

namespace books {

/// The gesture that turns a page in follow-read: a tap on the book, or a sideways swipe anywhere.
class PageTurn {
public:
    PageTurn(Container& reader, DisplayObject& book) : reader_(reader), book_(book) {}

    /// Waits for one gesture.
    void arm(Callback<> onTurn);
    void disarm() { armed_.cancel(); }

private:
    bool turnsPage(Point screenEnd) const;

    Container& reader_;
    DisplayObject& book_;
    std::optional<int> finger_;
    Point start_;  // in the reader
    Scope armed_;
};

}  // namespace books
