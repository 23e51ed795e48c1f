#pragma once

#include "books/book.h"
#include "books/collection_page.h"
#include "core/sound_ctrller.h"
#include "runtime/turn.h"
#include "shell/curtain.h"
#include "shell/yard.h"

namespace books {

/// The whole app in a bare yard, and a child who finds and opens books there.
class ReadingTest : public shell::YardTest {
protected:
    using YardTest::YardTest;

    static CollectionPage& page() { return CollectionPage::getInstance(); }
    static Book* book() { return park::onStage<Book>(); }
    /// A part of the open reader.
    static Clip& part(std::string_view path) { return book()->firstChild<Clip>()->child(path); }
    /// 0 for the cover.
    static int sentence() { return part("books").firstChild<Clip>()->currentFrame() - 1; }

    void awaitCurtain() {
        ASSERT_TRUE(game.waitUntil([] { return !park::onStage<shell::MaskDark>(); }));
    }

    void findBook(int number) {
        runTurn([&] { page().onBookGot(number, {300, 300}); });
        game.wait(400);
    }

    void openFoundBook() {
        tap(page().child("books"));
        awaitCurtain();
    }

    /// Until a found book has flown home.
    void closeBook() {
        tap(part("btnBack"));
        awaitCurtain();
        game.wait(1100);
    }

    void openFromShelf(int number) {
        if (!page().child("content").visible()) tap(page().child("btnCollection"));
        tap(page().child(concat("content.b", number)));
        awaitCurtain();
    }

    void collect(int number) {
        findBook(number);
        openFoundBook();
        closeBook();
    }

    static double musicFactor() { return SoundCtrller::getInstance().bgVolume() / 0.8; }
};

}  // namespace books
