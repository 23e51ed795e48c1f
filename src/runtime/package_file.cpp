/*
 * Loads a package from a file or from bytes in memory and turns its records into symbols that
 * share pictures and nested clips. Both ways in meet in `readBytes`, which decodes, checks and
 * then assembles; the assembler uses the stored numbers as indexes without testing them, so this
 * order must stay. A `keeper` travels along with the bytes and ends up in the picture store, as
 * the owner of the memory that the bytes lie in. A package that cannot be loaded gives a warning
 * and no value.
 */
#include "runtime/package_file.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include "runtime/log.h"
#include "runtime/package_format.h"
#include "runtime/picture_store.h"

namespace runtime {
namespace {

// The check accepts an ease below the number of names, and `toPart` casts it to `Ease`. This ties
// the two counts together, but the order must match as well.
static_assert(stored::EASE_NAMES.size() == static_cast<size_t>(Ease::Last) + 1);

Rect toRect(const stored::Box& box) {
    return {box[0], box[1], box[2], box[3]};
}

Colour toColour(const stored::Rgba& rgba) {
    return {rgba[0], rgba[1], rgba[2], rgba[3]};
}

/// Turns checked records into symbols.
class Assembler {
public:
    Package assemble(stored::Contents contents, std::shared_ptr<const void> keeper) {
        const auto store = std::make_shared<PictureStore>(std::move(keeper), contents.packedPictures);
        for (const stored::Picture& picture : contents.index.pictures) {
            const auto [left, top, right, bottom] = picture.apron;
            // What the apron leaves over: a width of 10 with 4 on the left and 5 on the right
            // gives a core from 4 to 5.
            const Rect core = Rect::spanning(Point(left, top), Point(picture.width - right, picture.height - bottom));
            // The size before the push is the picture's own number, starting from 0, and goes with
            // the shared store.
            pictures_.push_back(std::make_shared<Picture>(picture.width, picture.height, core, picture.opaque, store,
                                                          pictures_.size()));
        }

        Package package;
        for (stored::Clip& clip : contents.index.clips) {
            // Clips are built in index order, as `toContent` looks up a nested clip among those
            // already in `clips_`.
            clips_.push_back(toSymbol(clip));
            // Asks the symbol and not the record, whose path has been moved out. A clip without a
            // path is kept alive by the parts that hold it.
            if (!clips_.back()->path.empty()) package.symbols.push_back(clips_.back());
        }
        return package;
    }

private:
    using Content = decltype(Part::content);

    std::shared_ptr<const Symbol> toSymbol(stored::Clip& clip) const {
        auto symbol = std::make_shared<Symbol>();
        symbol->path = std::move(clip.path);
        symbol->base = std::move(clip.base);
        symbol->length = clip.length;
        symbol->inStep = clip.inStep;
        symbol->stops = std::move(clip.stops);
        for (stored::Label& label : clip.labels) symbol->labels.push_back({std::move(label.name), label.frame});
        symbol->parts.reserve(clip.parts.size());
        for (stored::Part& part : clip.parts) symbol->parts.push_back(toPart(part));
        return symbol;
    }

    Part toPart(stored::Part& record) const {
        const auto [a, b, c, d, tx, ty] = record.placement;
        // `std::visit` needs one return type for every kind of content, so each `toContent`
        // returns `Content`.
        Part part{.content = std::visit([this](const auto& content) { return toContent(content); }, record.content),
                  .name = std::move(record.name),
                  .firstFrame = record.firstFrame,
                  .lastFrame = record.lastFrame,
                  .placement = Pose::of({a, b, c, d, tx, ty}),
                  .alpha = record.alpha,
                  .mask = std::move(record.mask)};
        part.keys.reserve(record.keys.size());
        for (const stored::Key& key : record.keys) {
            part.keys.push_back({.frame = key.frame,
                                 .offset = {key.x, key.y},
                                 .rotation = key.rotation,
                                 .scaleX = key.scaleX,
                                 .scaleY = key.scaleY,
                                 .alpha = key.alpha,
                                 .ease = static_cast<Ease>(key.ease)});
        }
        return part;
    }

    Content toContent(const stored::Artwork& record) const {
        Artwork artwork{.bounds = toRect(record.bounds), .seen = record.seen};
        for (const stored::Tile& tile : record.tiles) {
            artwork.tiles.push_back({pictures_[tile.picture], toRect(tile.place)});
        }
        return artwork;
    }
    // Shares the symbol built earlier, so all instances of a clip refer to one object.
    Content toContent(const stored::Nested& nested) const { return clips_[nested.clip]; }
    // Stays a path here, since the symbol may belong to another package.
    Content toContent(const stored::Use& use) const { return Part::Use{use.path}; }
    Content toContent(const stored::Text& text) const {
        return Part::Text{{.font = text.font,
                           .size = text.size,
                           .colour = toColour(text.colour),
                           .outline = toColour(text.outline),
                           .outlineWidth = text.outlineWidth,
                           .anchor = static_cast<TextStyle::Anchor>(text.anchor)},
                          text.words};
    }

    std::vector<std::shared_ptr<const Picture>> pictures_;
    std::vector<std::shared_ptr<const Symbol>> clips_;
};

std::optional<Package> readBytes(std::string_view name, std::string_view bytes, std::shared_ptr<const void> keeper) {
    try {
        stored::Contents contents = stored::decode(bytes);
        stored::check(contents.index);
        return Assembler().assemble(std::move(contents), std::move(keeper));
    } catch (const stored::Fault& fault) {
        // Only a `Fault` becomes a warning; other exceptions, such as a failed allocation, go on
        // to the caller.
        warn("Package", "cannot load ", name, ": ", fault.what());
        return std::nullopt;
    }
}

}  // namespace

std::optional<Package> readPackageFile(const std::string& path) {
    void* start = MAP_FAILED;
    struct stat status {};
    if (const int file = open(path.c_str(), O_RDONLY | O_CLOEXEC); file >= 0) {
        // An empty file ends as `MAP_FAILED` too, because `mmap` refuses a length of 0.
        if (fstat(file, &status) == 0) start = mmap(nullptr, status.st_size, PROT_READ, MAP_PRIVATE, file, 0);
        // The mapping does not need the descriptor and stays valid after this.
        close(file);
    }
    if (start == MAP_FAILED) {
        warn("Package", "cannot load ", path, ": it is missing, empty or unreadable");
        return std::nullopt;
    }
    const size_t size = status.st_size;
    // `munmap` needs the length, so the deleter carries it. The pages are released with the last
    // holder, also when reading fails.
    const std::shared_ptr<void> mapping(start, [size](void* mapped) { munmap(mapped, size); });
    return readBytes(path, {static_cast<const char*>(start), size}, mapping);
}

std::optional<Package> readPackage(std::string bytes) {
    // The string moves to its final place before a view of it is taken, since moving a short
    // string later would also move its bytes.
    const auto kept = std::make_shared<const std::string>(std::move(bytes));
    return readBytes("a package", *kept, kept);
}

}  // namespace runtime
