#include "books/symbols.h"

#include "books/collected_book_item.h"
#include "books/score_panel.h"
#include "runtime/library.h"

namespace books {

void registerSymbols(Library& library) {
    // Books 2 and 7 never lie about: their scenes report them straight to the collection page.
    library.bind<CollectedBookItem>("ui.collects.CollectedBook1", 1);
    library.bind<CollectedBookItem>("ui.collects.CollectedBook3", 3);
    library.bind<CollectedBook4>("ui.collects.CollectedBook4");
    library.bind<CollectedBookItem>("ui.collects.CollectedBook5", 5);
    library.bind<CollectedBookItem>("ui.collects.CollectedBook6", 6);
    library.bind<ScorePanel>("ScorePanel");
}

}  // namespace books
