#pragma once

#include <memory>
#include <optional>
#include <string>

#include "runtime/picture.h"
#include "scenes/common/vocabulary.h"

namespace common {

/// The file that keeps one photo's pixels: its width, its height, and then its rows from the top, each pixel as ARGB
/// that is not premultiplied; all are big-endian words of 32 bits. Without the storage permission nothing is written,
/// read or deleted.
class PhotoFile {
public:
    /// A name that no photo has had: "pic" and the time in milliseconds since 1970.
    static PhotoFile fresh();
    /// Nothing unless `name` is "pic" and digits, so that a stored row can never name another file.
    static std::optional<PhotoFile> named(std::string_view name);
    /// Deletes every photo's file that no stored record names. It is called once all that lives has been stored, so a
    /// file goes only after the record that named it last has been written over, and never while one names it.
    static void removeUnnamed();

    const std::string& name() const { return name_; }

    /// Whole or not at all.
    void write(const Picture& picture) const;
    /// Null if the file is missing or damaged.
    std::shared_ptr<Picture> read() const;

private:
    explicit PhotoFile(std::string name) : name_(std::move(name)) {}

    std::string path() const { return "data/photos/" + name_; }

    std::string name_;
};

}  // namespace common
