#pragma once

#include <array>
#include <string>
#include <string_view>

namespace books {

/// Book n is hidden in scene n, counted from 1.
inline constexpr int BOOK_COUNT = 7;

/// A number for each book, and one more at index 0, kept as one field of a local store.
class BookList {
public:
    /// Reads the list, or creates the store with all zeros. A damaged entry counts as 0.
    BookList(std::string_view store, std::string_view field);

    int operator[](int index) const { return numbers_.at(index); }
    /// Writes the store at once.
    void set(int index, int number);

private:
    void write() const;

    std::string store_;
    std::string field_;
    std::array<int, BOOK_COUNT + 1> numbers_{};
};

}  // namespace books
