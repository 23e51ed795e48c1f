#pragma once

#include "books/vocabulary.h"
#include "core/ex_event.h"

// What the books ask of the main game screen. Both bubble.

namespace books {

/// Open the reader on the book of this number.
inline constexpr EventType<ExEvent<int>> ENTER_BOOK{"EnterBook"};
/// Close the reader.
inline constexpr EventType<Event> BOOK_COMPLETE{"BookComplete"};

}  // namespace books
