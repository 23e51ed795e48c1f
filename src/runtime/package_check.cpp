/*
 * Checks a decoded package index before anything is built from it, and throws a `Fault` at the
 * first value that does not hold. One pass over the clips tests their own numbers and records the
 * named ones; a second follows the instances inside each clip to find cycles, deep nesting and
 * excessive size. The second pass relies on the first, for valid clip numbers and for a complete
 * table of names. Code that later uses these numbers as indexes or enum values depends on this
 * check having passed.
 */
#include <algorithm>
#include <unordered_map>

#include "runtime/package_format.h"

namespace runtime::stored {
namespace {

// The same depth at which `Library` stops making instances.
constexpr int MAX_DEPTH = 64;
constexpr size_t MAX_EXPANSION = 200'000;  // the parts and tiles of one instance, over all its frames

// Both ends are included. NaN fails, as each comparison with it is false.
bool within(double value, double least, double most) {
    return value >= least && value <= most;
}

bool indexes(int index, const auto& list) {
    return index >= 0 && index < std::ssize(list);
}

bool isSound(const Picture& picture) {
    const auto fits = [](int side, int before, int after) {
        // At least one pixel must remain between the margins: with a side of 10 and 4 before, up
        // to 5 may come after. The 1.0 moves the sum to double, where a huge margin cannot
        // overflow an int.
        return within(side, 1, MAX_PICTURE_SIDE) && before >= 0 && within(after, 0, side - 1.0 - before);
    };
    const auto [left, top, right, bottom] = picture.apron;
    return fits(picture.width, left, right) && fits(picture.height, top, bottom);
}

bool isSound(const Box& box) {
    return box[2] > 0 && box[3] > 0;
}

bool isSound(const Text& text) {
    const auto isChannel = [](double value) { return within(value, 0, 1); };
    return within(text.size, 1, 1000) && within(text.outlineWidth, 0, 200) && indexes(text.anchor, ANCHOR_NAMES) &&
           std::ranges::all_of(text.colour, isChannel) && std::ranges::all_of(text.outline, isChannel) &&
           text.words.size() <= 10'000;
}

class Checker {
public:
    // `sizes_` gets its full length here and never grows, so the reference that `measure` holds
    // stays valid while it recurses.
    explicit Checker(const Index& index) : index_(index), sizes_(index.clips.size()) {}

    void check() {
        for (const Picture& picture : index_.pictures) {
            if (!isSound(picture)) throw Fault("a picture's size is out of range");
        }
        for (int number = 0; number < std::ssize(index_.clips); ++number) {
            const Clip& clip = index_.clips[number];
            checkRanges(clip, number);
            // Clips without a path are reached by number only, so any number of them may exist.
            if (clip.path.empty()) continue;
            if (const auto [first, isNew] = symbols_.emplace(clip.path, number); !isNew) {
                const std::string& other = index_.clips[first->second].source;
                throw Fault(clip.source,
                            "there are two symbols " + clip.path + (other.empty() ? "" : "; see " + other));
            }
        }
        // Needs the finished table, because a `Use` may name a clip that comes later in the index.
        for (int number = 0; number < std::ssize(index_.clips); ++number) measure(number, 1);
    }

private:
    struct Size {
        bool entered = false;
        int depth = 0;  ///< 0 until it is measured
        size_t count = 0;
    };

    void checkRanges(const Clip& clip, int number) const {
        const auto isFrame = [&](int frame) { return frame >= 1 && frame <= clip.length; };
        if (!within(clip.length, 1, MAX_FRAMES) || !std::ranges::all_of(clip.stops, isFrame) ||
            !std::ranges::all_of(clip.labels, isFrame, &Label::frame)) {
            throw Fault(clip.source, "a frame is out of range");
        }
        for (const Part& part : clip.parts) {
            bool sound = isFrame(part.firstFrame) && isFrame(part.lastFrame) && part.firstFrame <= part.lastFrame &&
                         within(part.alpha, 0, 1) && hasSoundContent(part, number);
            int before = 0;
            for (const Key& key : part.keys) {
                // Key frames must rise strictly, starting from 1: frames 3, 7 pass and 3, 3 fail.
                // A part without keys is sound.
                sound &= isFrame(key.frame) && key.frame > before && within(key.alpha, 0, 1) &&
                         indexes(key.ease, EASE_NAMES);
                before = key.frame;
            }
            if (!sound) throw Fault(part.source, "a value of a part is out of range");
        }
    }

    bool hasSoundContent(const Part& part, int owner) const {
        if (const auto* artwork = std::get_if<Artwork>(&part.content)) {
            return isSound(artwork->bounds) && std::ranges::all_of(artwork->tiles, [&](const Tile& tile) {
                       return indexes(tile.picture, index_.pictures) && isSound(tile.place);
                   });
        }
        // A nested clip must stand before its owner, so clip 0 can nest none. The clips can thus
        // be built in one pass, in order.
        if (const auto* nested = std::get_if<Nested>(&part.content)) return within(nested->clip, 0, owner - 1);
        if (const auto* text = std::get_if<Text>(&part.content)) return isSound(*text);
        // A `Use` is accepted even if this package has no symbol of that path.
        return true;
    }

    /// The clip of this package that the part is an instance of, or -1.
    int clipOf(const Part& part) const {
        if (const auto* nested = std::get_if<Nested>(&part.content)) return nested->clip;
        const auto* use = std::get_if<Use>(&part.content);
        const auto found = use ? symbols_.find(use->path) : symbols_.end();
        return found == symbols_.end() ? -1 : found->second;
    }

    Size measure(int number, int level) {
        Size& size = sizes_[number];
        const Clip& clip = index_.clips[number];
        // This test must come before the next: a finished clip is still marked as entered, and
        // only depth 0 together with that mark means that the walk has come back to a clip it is
        // still inside.
        if (size.depth > 0) return size;
        if (size.entered) throw Fault(clip.source, "the symbol " + clip.path + " contains itself");
        if (level > MAX_DEPTH) throw Fault(clip.source, "clips are nested too deeply");
        size.entered = true;

        int deepest = 0;
        for (const Part& part : clip.parts) {
            const auto* artwork = std::get_if<Artwork>(&part.content);
            const int inner = clipOf(part);
            const Size inside = inner < 0 ? Size{} : measure(inner, level + 1);
            deepest = std::max(deepest, inside.depth);
            // Each instance counts in full. If 100 parts each hold a clip of count 100, the sum is
            // 100 * (1 + 100) = 10,100; 100 instances of that clip give 1,010,100 and are refused.
            size.count += 1 + inside.count + (artwork ? artwork->tiles.size() : 0);
        }
        size.depth = deepest + 1;
        // `level` misses clips that were measured earlier: around one of depth 64 the recursion
        // reaches only level 2, yet the depth becomes 65.
        if (size.depth > MAX_DEPTH) throw Fault(clip.source, "clips are nested too deeply");
        if (size.count > MAX_EXPANSION) throw Fault(clip.source, "a clip expands to too many parts");
        return size;
    }

    const Index& index_;
    std::unordered_map<std::string_view, int> symbols_;
    std::vector<Size> sizes_;
};

}  // namespace

void check(const Index& index) {
    Checker(index).check();
}

}  // namespace runtime::stored
