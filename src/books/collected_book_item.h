#pragma once

#include "books/vocabulary.h"
#include "play/objects/interactive_obj.h"

namespace books {

/// A hidden book, "ui.collects.CollectedBook" and its number. A touch takes it into the collection.
class CollectedBookItem : public InteractiveObj {
public:
    CollectedBookItem(const Symbol& art, int book) : InteractiveObj(art, {.canReborn = false}), bookId(book) {}

    const int bookId;

private:
    void onDown(TouchEvent& press) override;
};

/// The arcade's book is part of that scene's art, so it must take itself away once it has been found.
class CollectedBook4 final : public CollectedBookItem {
public:
    explicit CollectedBook4(const Symbol& art);

private:
    void leaveIfFound();
};

}  // namespace books
