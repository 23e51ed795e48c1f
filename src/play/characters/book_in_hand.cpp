/*
 * Swaps a book for its picture and back again, at the same position under the same parent. While
 * the picture stands in, it keeps the book alive through `srcBook_`.
 */
#include "play/characters/book_in_hand.h"

#include "runtime/library.h"

namespace play {

BookInHand& BookInHand::standIn(InteractiveObj& book) {
    // The picture must be made first: its constructor takes shared ownership before the book
    // leaves its parent.
    auto& picture = book.parent()->add<BookInHand>(book);
    book.removeFromParent();
    return picture;
}

BookInHand::BookInHand(InteractiveObj& book)
    : InteractiveObj(symbol("ui.base.BookInHand")),
      srcBook_(std::static_pointer_cast<InteractiveObj>(book.shared_from_this())) {
    gotoAndStop(book.as<IBook>()->getBookId());
    setPosition(book.position());
}

void BookInHand::moveByAndRelease(Point offset, const IDropHandler* handler) {
    turnBack().moveByAndRelease(offset, handler);
}

void BookInHand::onDown(TouchEvent& press) {
    press.consume();
    turnBack().startDrag(press.id, press.point);
}

InteractiveObj& BookInHand::turnBack() {
    InteractiveObj& book = *srcBook_;
    book.setPosition(position());
    // The book joins the parent before `srcBook_` lets go and while the picture still has a parent
    // to ask. Afterwards `srcBook_` is empty, so a picture turns back just once.
    parent()->addChild(book);
    srcBook_.reset();
    destroyCompletlly();
    return book;
}

}  // namespace play
