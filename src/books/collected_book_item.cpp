/*
 * Turns a touch on a hidden book into a find: the collection page gets the book's number and
 * place, and the item destroys itself.
 */
#include "books/collected_book_item.h"

#include "books/collection_page.h"

namespace books {

void CollectedBookItem::onDown(TouchEvent& press) {
    press.stopPropagation();  // or the camera would slide under the celebration
    // The place on the screen is read while the item still exists.
    CollectionPage::getInstance().onBookGot(bookId, localToGlobal());
    destroyCompletlly();
}

CollectedBook4::CollectedBook4(const Symbol& art) : CollectedBookItem(art, 4) {
    on(ADDED_TO_STAGE, {*this, &CollectedBook4::leaveIfFound});
}

void CollectedBook4::leaveIfFound() {
    if (CollectionPage::getInstance().isBookGot(bookId)) destroyCompletlly();
}

}  // namespace books
