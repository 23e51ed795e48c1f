#pragma once

#include <list>

#include "books/book_list.h"
#include "books/events.h"
#include "core/mouse_click.h"
#include "runtime/clip.h"

namespace books {

/// The overlay that remembers which hidden books are found, celebrates a find, and shows them all on a shelf.
class CollectionPage final : public Clip, public OnePerLaunch<CollectionPage> {
public:
    CollectionPage();

    bool isBookGot(int book) const { return slot(book).currentFrame() == EARNED; }
    /// The panel or a found book is on show, and the overlay's buttons must keep away.
    bool coversScene() const { return content_.visible() || books_.visible(); }

    /// Records a find. The book flies from that point of the screen to the middle, and waits to be opened.
    void onBookGot(int book, Point screenPoint);

    /// The reader has opened.
    void stopBookAni() { lights_.stop(); }
    /// The reader has closed: a book that was just found flies into the collection button.
    void onBack();

private:
    // The frames of a slot and of the medal.
    static constexpr int EARNED = 1;
    static constexpr int MISSING = 2;

    Clip& slot(int book) const;
    void layOut();
    void openPanel();
    void closePanel();
    void openFromPanel(int book);
    bool isMedalDue() const;
    void awardMedal();
    void putMedalAway();
    void shine();
    void offerFoundBook();
    void putFoundBookAway();

    BookList flags_{"frolvane_huiben", "books"};  // the medal, then the seven books
    Clip& content_ = child("content");
    Clip& medal_ = child("content.medal");
    Clip& books_ = child("books");
    Clip& lights_ = child("lights");
    Clip& medalAni_ = child("medalAni");
    Clip& btnCollection_ = child("btnCollection");
    Clip& glow_ = child("btnCollection.ani");
    Clip& btnBack_ = child("btnBack");
    Container& dimming_ = add();
    std::list<MouseClick> taps_;
    std::optional<MouseClick> bookTap_;
    std::optional<MouseClick> medalTap_;
};

}  // namespace books
