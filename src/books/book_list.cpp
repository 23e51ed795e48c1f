/*
 * Mirrors one field of a local store in a fixed array. The constructor reads the field entry by
 * entry, and each change writes the whole list back and flushes it.
 */
#include "books/book_list.h"

#include "device/local_store.h"
#include "runtime/log.h"

namespace books {

using device::LocalStore;

BookList::BookList(std::string_view store, std::string_view field) : store_(store), field_(field) {
    LocalStore& stored = LocalStore::open(store_);
    // The version marks a store that was set up before; without it the zeros are written and
    // nothing is read.
    if (!stored.has("version")) {
        stored.set("version", "1.0");
        write();
        return;
    }
    bool isDamaged = false;
    for (size_t index = 0; index < numbers_.size(); ++index) {
        // An entry that is no integer becomes -1 and so shares the path of negative ones: the 0
        // already in the array stays.
        const int number = stored[field_].at(index).integer().value_or(-1);
        if (number >= 0) numbers_[index] = number;
        isDamaged |= number < 0;
    }
    if (isDamaged) runtime::warn(store_, "damaged entries of \"", field_, "\" count as 0");
}

void BookList::set(int index, int number) {
    // A bad index throws here, before anything is written.
    numbers_.at(index) = number;
    write();
}

void BookList::write() const {
    LocalStore& stored = LocalStore::open(store_);
    stored.set(field_, device::Value::List(numbers_.begin(), numbers_.end()));
    stored.flush();
}

}  // namespace books
