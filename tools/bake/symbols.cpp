/*
 * Turns each element marked data-symbol into a clip and returns the finished package as one
 * string. findSymbols() walks the sheet and hands a Context down by value, in which enter()
 * gathers transforms, opacities, density and ancestry. bakeClip() settles the frames first, then
 * takes the contents in drawing order. Neighbouring plain elements gather in a run that becomes
 * one artwork, while a part closes the run and goes to bakePart(), which calls bakeClip() again
 * for nested clips. Clips and pictures collect in one package_, and artworks_ lets equal drawings
 * share pictures.
 */
#include "bake/symbols.h"

#include <algorithm>
#include <cmath>

#include "bake/drawing.h"
#include "bake/structure.h"
#include "bake/text_part.h"
#include "bake/tiles.h"

namespace bake {
namespace {

using Role = Ancestry::Role;

constexpr double DEFAULT_DENSITY = 1.5;
// In pixels per unit of the sheet. It bounds both data-density and the final density in
// bakeArtwork(), after enlargement.
constexpr double MAX_DENSITY = 8;
/// For a shape that only takes touches and is drawn with no paint at all.
constexpr std::string_view SOLID =
    "<style>*{fill:#000!important;fill-opacity:1!important;opacity:1!important;visibility:visible!important}</style>";

/// What an element gets from those that it is reached through.
struct Context {
    Ancestry::Link ancestry;
    Matrix toClip = IDENTITY;  ///< the transforms of the plain groups since the innermost clip
    double alpha = 1;          ///< and their opacities
    std::vector<bool> frames;  ///< of the innermost clip: whether it exists on each
    double density = DEFAULT_DENSITY;
    double enlargement = 1;  ///< how large the symbol shows the innermost clip
    // Turned off by data-hit and never on again further down.
    bool seen = true;
};

/// A clip, and the run of plain drawing that will be its next part.
struct OpenClip {
    stored::Clip record;
    Drawing run;
    // Means something only while the run holds a drawing. It is the context of the run's first
    // element.
    Context runContext;
};

/// How large the part is shown at most, so that its pictures are drawn finely enough.
double enlargementOf(const Matrix& m, const std::vector<stored::Key>& keys) {
    // Starts at 1, so keys that only shrink the part do not make its pictures coarser.
    double byKeys = 1;
    for (const stored::Key& key : keys) byKeys = std::max({byKeys, std::abs(key.scaleX), std::abs(key.scaleY)});
    // The lengths of the matrix's two columns are its scales, whatever the rotation. A matrix that
    // scales by 1.5 with a key that scales by 3 gives 1.5 * 2 = 3, because keys count for 2 at
    // most.
    return std::max(std::hypot(m.xx, m.yx), std::hypot(m.xy, m.yy)) * std::min(byKeys, 2.0);
}

class SymbolBaker {
public:
    explicit SymbolBaker(const Sheet& sheet) : sheet_(sheet), structure_(sheet) {}

    std::string bake() {
        findSymbols(sheet_.root(), {});
        stored::check(package_.index());
        return package_.encode();
    }

private:
    void findSymbols(Element element, const Context& outer) {
        const bool isSymbol = has(element, "data-symbol");
        // IDENTITY stands in for the transforms of the symbol and of the layout above it, so where
        // a symbol lies on the sheet does not shift its parts. Density and data-hit from above do
        // reach it.
        const Context context = enter(element, outer, isSymbol ? Role::Part : Role::Layout, IDENTITY);
        if (isSymbol) sheet_.blaming(element, [&] { addSymbol(element, context); });
        // The walk goes on inside a symbol too, so that one nested in another reaches the check in
        // addSymbol().
        for (const Element child : element) {
            if (child.type() == pugi::node_element) findSymbols(child, context);
        }
    }

    void addSymbol(Element element, const Context& context) {
        const std::string path = element.attribute("data-symbol").value();
        if (path.empty()) throw BadValue("a symbol needs a path");
        // These are read where a child is added to a clip. On the symbol itself they would have no
        // effect, so they are refused.
        for (const char* attribute : {"data-at", "data-keys", "data-mask", "data-text"}) {
            if (has(element, attribute)) throw BadValue(attribute + std::string(" belongs on a child of the symbol"));
        }
        for (Element above = element.parent(); above; above = above.parent()) {
            if (has(above, "data-symbol")) throw BadValue("a symbol cannot lie in another: place it with data-use");
        }
        stored::Clip clip = bakeClip(element, context);
        clip.path = path;
        // enter() starts a symbol at alpha 1, so its own opacity has to be multiplied into the
        // parts here. A symbol at 0.5 turns a part at 0.8 into 0.4.
        if (const double alpha = opacityOf(element); alpha < 1) {
            for (stored::Part& part : clip.parts) part.alpha *= alpha;
        }
        package_.addClip(std::move(clip));
    }

    /// The context inside an element.
    Context enter(Element element, Context context, Role role, const Matrix& transform) const {
        // The context is a copy, so siblings do not see each other's changes. The new link points
        // to the one before it, and so a chain leads back up to the root.
        context.ancestry = std::make_shared<Ancestry>(Ancestry{context.ancestry, element, role, transform});
        if (role == Role::Group) {
            // The outer transform stands on the left, so a point goes through the innermost group
            // first. Nested opacities multiply: 0.5 within 0.5 gives 0.25.
            context.toClip = context.toClip * transform;
            context.alpha *= opacityOf(element);
        } else {
            // bakePart() stores a part's own transform and opacity in the part. Carrying them
            // inwards as well would apply them twice.
            context.toClip = IDENTITY;
            context.alpha = 1;
        }
        if (has(element, "data-hit")) context.seen = false;
        if (has(element, "data-density")) {
            context.density = sheet_.blaming(element, [&] {
                const double density = parseNumber(element.attribute("data-density").value());
                if (density <= 0 || density > MAX_DENSITY) throw BadValue("the density is out of range");
                return density;
            });
        }
        return context;
    }

    /// The context of what an element holds: a `<use>` shifts it by its x and y.
    Context shifted(Element element, const Context& context) const {
        // The shift is one more group level with no element of its own. It comes before the
        // target's transform, which therefore acts inside it.
        return is(element, "use") ? enter(Element(), context, Role::Group, offsetOf(element)) : context;
    }

    /// `context` is that inside the element. An unnamed group keeps step with the clip around it, of `outerLength`.
    stored::Clip bakeClip(Element element, Context context, int outerLength = 0) {
        OpenClip clip{.record = {.base = element.attribute("data-base").value(), .source = sheet_.sourceOf(element)},
                      .run = Drawing(sheet_)};
        // A <use> that is a clip is the very clip that it uses, not one around it.
        Element body = element;
        // `body` is the element whose contents are drawn and `timeline` the one whose attributes
        // give the frames. They part when a <use> has data-each and its target only supplies the
        // children.
        Element timeline = element;
        // Follows a chain of uses, one target at a time. The first timeline and the first base
        // found on the way win over later ones.
        while (outerLength == 0 && takesOver(body, timeline)) {
            context = shifted(body, context);
            body = sheet_.target(body);
            context = enter(body, context, Role::Group, transformOf(body));
            if (!hasTimeline(timeline)) timeline = body;
            if (clip.record.base.empty()) clip.record.base = body.attribute("data-base").value();
        }
        const std::vector<Element> contents = structure_.contentsOf(body);
        sheet_.blaming(timeline, [&] { readTimeline(timeline, contents.size(), clip.record); });
        // Comes after readTimeline() to override its length. Within a clip of 24 frames, a group
        // that holds timing gets 24 frames and one that holds none gets a single frame.
        if (outerLength > 0) {
            clip.record.inStep = true;
            clip.record.length = structure_.holdsTiming(element) ? outerLength : 1;
        }
        // Needs the final length: add() and addSpans() count on one entry for each frame.
        context.frames.assign(clip.record.length, true);

        // A symbol that is itself an instance becomes a single part, showing the other symbol
        // throughout.
        if (has(element, "data-use")) {
            addSpans(clip,
                     {.content = stored::Use{element.attribute("data-use").value()}, .source = clip.record.source},
                     context.frames);
        } else if (has(timeline, "data-each")) {
            addFrames(clip, contents, shifted(body, context));
        } else {
            addContents(clip, body, context);
        }
        // Drawing after the last part is still in the run and would be lost without this. The mask
        // check follows, since it needs the full list of parts.
        endRun(clip);
        checkMasks(clip.record);
        return std::move(clip.record);
    }

    /// Whether the target of a `<use>` gives the clip its frames or its class.
    bool takesOver(Element use, Element timeline) {
        if (!is(use, "use") || has(use, "data-use")) return false;
        // Must come before the target is followed, or two uses of each other would keep the loop
        // in bakeClip() going forever.
        structure_.holdsStructure(use);  // throws if the drawing uses itself
        const Element target = sheet_.target(use);
        // A target with any of these is a part in its own right, so it stays nested inside the
        // clip.
        for (const char* attribute : {"data-name", "data-use", "data-text", "data-keys", "data-mask", "data-at"}) {
            if (!target || has(target, attribute)) return false;
        }
        // Once the timeline is known, only data-each looks further, for the children that are its
        // frames, and it stops at a target that is a clip. Without a timeline the target must be a
        // clip to take over.
        return hasTimeline(timeline) ? has(timeline, "data-each") && !isClip(target) : isClip(target);
    }

    static void readTimeline(Element element, size_t childCount, stored::Clip& clip) {
        if (has(element, "data-length")) {
            clip.length = parseFrame(element.attribute("data-length").value(), stored::MAX_FRAMES);
        }
        if (has(element, "data-each")) {
            // If both attributes are given they must agree: data-length of 10 with 12 children is
            // refused.
            if (childCount == 0 || (has(element, "data-length") && childCount != static_cast<size_t>(clip.length))) {
                throw BadValue("data-each needs one child for each frame, and has " + std::to_string(childCount));
            }
            clip.length = static_cast<int>(childCount);
        }
        // Labels and stops are parsed against the length, so it has to be settled above.
        clip.labels = parseLabels(element.attribute("data-labels").value(), clip.length);
        if (has(element, "data-stop")) {
            const std::vector<bool> stops = parseFrames(element.attribute("data-stop").value(), clip.length);
            // Frames count from 1 but the vector from 0, so stops[2] adds frame 3.
            for (int frame = 1; frame <= clip.length; ++frame) {
                if (stops[frame - 1]) clip.stops.push_back(frame);
            }
        }
    }

    void addFrames(OpenClip& clip, const std::vector<Element>& contents, Context context) {
        for (size_t frame = 0; frame < contents.size(); ++frame) {
            // Child 0 of three gets {true, false, false}. Since no two children share a frame,
            // addToRun() never joins their drawings.
            context.frames.assign(contents.size(), false);
            context.frames[frame] = true;
            add(clip, contents[frame], context);
        }
    }

    /// `context` is that inside the element.
    void addContents(OpenClip& clip, Element element, const Context& context) {
        // An element without structure goes into the run whole. Otherwise its children are added
        // one by one, so that the parts among them can be separated.
        if (!structure_.holdsStructure(element)) return addToRun(clip, context);
        const Context inner = shifted(element, context);
        for (const Element child : structure_.contentsOf(element)) add(clip, child, inner);
    }

    void add(OpenClip& clip, Element element, Context context) {
        sheet_.blaming(element, [&] {
            if (has(element, "data-at")) {
                // A child exists only where its group does too: a group on frames 1 to 10 with a
                // child on 8 to 12 leaves 8 to 10.
                const std::vector<bool> own = parseFrames(element.attribute("data-at").value(), clip.record.length);
                for (size_t frame = 0; frame < own.size(); ++frame)
                    context.frames[frame] = context.frames[frame] && own[frame];
                if (std::ranges::count(context.frames, true) == 0)
                    throw BadValue("its group exists on none of these frames");
            }
            if (isPart(element)) {
                // The parts are stored in drawing order. Without closing the run first, what was
                // drawn before this part would land after it.
                endRun(clip);
                addSpans(clip, bakePart(element, context, clip.record.length), context.frames);
            } else {
                addContents(clip, element, enter(element, context, Role::Group, transformOf(element)));
            }
        });
    }

    stored::Part bakePart(Element element, const Context& outer, int length) {
        const bool isInstance = has(element, "data-use");
        const bool isText = has(element, "data-text");
        // An instance or a text takes its x and y here. A <use> baked as a clip gets them from
        // shifted() instead.
        const Matrix own = transformOf(element) * (isInstance || isText ? offsetOf(element) : IDENTITY);
        const Matrix m = outer.toClip * own;
        stored::Part part{.name = element.attribute("data-name").value(),
                          .placement = {m.xx, m.yx, m.xy, m.yy, m.x0, m.y0},
                          .alpha = outer.alpha * opacityOf(element),
                          .keys = parseKeys(element.attribute("data-keys").value(), length),
                          .mask = element.attribute("data-mask").value(),
                          .source = sheet_.sourceOf(element)};
        // Keys are written in the coordinates of the group around the element, which may be turned or mirrored.
        for (stored::Key& key : part.keys) {
            // Only scale and rotation apply, as a key holds an offset: under a group scaled by 2,
            // an x of 10 becomes 20.
            cairo_matrix_transform_distance(&outer.toClip, &key.x, &key.y);
            // True when the determinant is negative, which means mirrored. With xx = -1 and yy = 1
            // the product -1 is below 0, and the turn changes direction.
            if (outer.toClip.xx * outer.toClip.yy < outer.toClip.xy * outer.toClip.yx) key.rotation = -key.rotation;
        }

        Context context = enter(element, outer, Role::Part, own);
        // Multiplies through nested parts: one scaled by 2 inside one scaled by 1.5 is drawn for
        // 3.
        context.enlargement *= enlargementOf(m, part.keys);
        if (isInstance) {
            if (hasTimeline(element) || has(element, "data-base")) {
                throw BadValue("an instance has the frames and the class of its symbol");
            }
            part.content = stored::Use{element.attribute("data-use").value()};
        } else if (isText) {
            part.content = readText(sheet_, context.ancestry);
        } else if (isClip(element) || structure_.holdsStructure(element)) {
            // A clip has frames of its own and gets 0. Any other group gets the length around it,
            // to keep in step.
            part.content = stored::Nested{package_.addClip(bakeClip(element, context, isClip(element) ? 0 : length))};
        } else {
            Drawing drawing(sheet_);
            drawing.add(context.ancestry);
            part.content = bakeArtwork(drawing, context);
        }
        return part;
    }

    /// Adds the last element of the context's ancestry.
    void addToRun(OpenClip& clip, const Context& context) {
        const Context& run = clip.runContext;
        // One artwork has one density, one `seen` and one set of frames, so a change in any of
        // them closes the run. Transforms and opacities may differ, as each element brings its own
        // ancestry.
        if (run.frames != context.frames || run.density != context.density || run.seen != context.seen) endRun(clip);
        if (clip.run.empty()) clip.runContext = context;
        clip.run.add(context.ancestry);
    }

    void endRun(OpenClip& clip) {
        if (clip.run.empty()) return;
        addSpans(clip, {.content = bakeArtwork(clip.run, clip.runContext)}, clip.runContext.frames);
        clip.run.clear();
    }

    stored::Artwork bakeArtwork(const Drawing& drawing, const Context& context) {
        // Rounds to 64ths so that nearly equal sizes share an artwork: 1.5 * 1.2 = 1.8 becomes 115
        // / 64, about 1.797.
        const double wanted = std::round(context.density * context.enlargement * 64) / 64;
        const double density = std::clamp(wanted, 0.125, MAX_DENSITY);
        const auto [known, isNew] = artworks_.try_emplace({drawing.markup(), density, context.seen});
        stored::Artwork& artwork = known->second;
        // A known drawing is returned as it is, without adding its pictures to the package again.
        if (!isNew) return artwork;

        sheet_.blaming(context.ancestry->element, [&, &markup = std::get<0>(known->first)] {
            artwork = cutIntoTiles(rasterise(markup, density), density, package_);
            // A touch shape without paint leaves no tiles, so it is drawn again in solid black to
            // find its area.
            if (artwork.tiles.empty() && !context.seen) {
                artwork = cutIntoTiles(rasterise(markup + std::string(SOLID), density), density, package_);
            }
        });
        // Set last, because the assignments above replace the whole artwork.
        artwork.seen = context.seen;
        return artwork;
    }

    /// Adds the part once for each unbroken span of the frames.
    static void addSpans(OpenClip& clip, stored::Part part, const std::vector<bool>& frames) {
        const auto* artwork = std::get_if<stored::Artwork>(&part.content);
        // A drawing that left no pixels becomes no part at all, even if it has a name.
        if (artwork && artwork->tiles.empty()) return;
        for (auto end = frames.begin();;) {
            const auto start = std::find(end, frames.end(), true);
            if (start == frames.end()) return;
            end = std::find(start, frames.end(), false);
            // Frames {1, 1, 0, 1} give two parts, 1 to 2 and 4 to 4. `end` is one past the span
            // counted from 0, which is its last frame counted from 1.
            part.firstFrame = static_cast<int>(start - frames.begin()) + 1;
            part.lastFrame = static_cast<int>(end - frames.begin());
            clip.record.parts.push_back(part);
        }
    }

    static void checkMasks(const stored::Clip& clip) {
        for (const stored::Part& part : clip.parts) {
            if (part.mask.empty()) continue;
            // The mask must be another part of the same clip, and may come before or after the
            // part that it masks.
            if (part.mask == part.name || std::ranges::count(clip.parts, part.mask, &stored::Part::name) == 0) {
                throw Fault(part.source, "no sibling is named " + part.mask);
            }
        }
    }

    static Matrix transformOf(Element element) { return parseTransform(element.attribute("transform").value()); }

    static Matrix offsetOf(Element element) {
        return {1,
                0,
                0,
                1,
                parseNumber(element.attribute("x").as_string("0")),
                parseNumber(element.attribute("y").as_string("0"))};
    }

    double opacityOf(Element element) const {
        // Looks only at the element's own value, since CSS opacity is not inherited. Values beyond
        // 0 to 1 are clamped.
        return std::clamp(parseNumber(sheet_.styles().declared(element, "opacity").value_or("1")), 0.0, 1.0);
    }

    const Sheet& sheet_;
    Structure structure_;
    PackageBuilder package_;
    std::map<std::tuple<std::string, double, bool>, stored::Artwork> artworks_;  ///< by markup, density and `seen`
};

}  // namespace

std::string bakeSymbols(const Sheet& sheet) {
    return SymbolBaker(sheet).bake();
}

}  // namespace bake
