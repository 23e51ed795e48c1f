/*
 * Drives a clip's timeline: entering a frame decides which parts of the art have a child, how each
 * is posed and whether the clip stops. Playing clips move through advance(), which queues the
 * frame's hook with Timelines, while the goto calls pass through jumpTo(), which runs it before
 * returning. Both go through enter(), which may be re-entered, because children that come or go
 * can run listeners that move the clip again.
 */
#include "runtime/clip.h"

#include "runtime/drawing.h"
#include "runtime/library.h"
#include "runtime/log.h"
#include "runtime/timelines.h"
#include "runtime/timers.h"
#include "runtime/turn.h"

namespace runtime {
namespace {

/// Between two keys the later one's ease holds; before the first and after the last, the part rests on that key.
Key keyAt(const std::vector<Key>& keys, int frame) {
    // Needs at least one key, in ascending order of frame. With keys at 10 and 14, frame 11 finds
    // the key at 14 and passes 1/4 to its ease; frame 9 gives the key at 10 unchanged.
    const auto to = std::ranges::lower_bound(keys, frame, {}, &Key::frame);
    if (to == keys.end()) return keys.back();
    if (to == keys.begin() || to->frame == frame) return *to;
    const Key& from = *std::prev(to);
    const double t = ease(to->ease, static_cast<double>(frame - from.frame) / (to->frame - from.frame));
    return {.frame = frame,
            .offset = from.offset + (to->offset - from.offset) * t,
            .rotation = std::lerp(from.rotation, to->rotation, t),
            .scaleX = std::lerp(from.scaleX, to->scaleX, t),
            .scaleY = std::lerp(from.scaleY, to->scaleY, t),
            .alpha = std::lerp(from.alpha, to->alpha, t),
            .ease = to->ease};
}

Pose keyed(const Pose& placement, const Key& key) {
    return {placement.position + key.offset, placement.scaleX * key.scaleX, placement.scaleY * key.scaleY,
            placement.rotation + key.rotation, placement.skew};
}

std::shared_ptr<DisplayObject> instantiate(const Part& part, const std::shared_ptr<const Symbol>& holder,
                                           const std::shared_ptr<const GuestRules>& host) {
    if (const auto* artwork = std::get_if<Artwork>(&part.content)) {
        // The pointer shares ownership of the whole symbol while pointing at the artwork inside
        // it, so `part` must belong to `holder`.
        return make<Drawing>(std::shared_ptr<const Artwork>(holder, artwork));
    }
    if (const auto* text = std::get_if<Part::Text>(&part.content)) return make<TextField>(text->style, text->words);
    const auto* use = std::get_if<Part::Use>(&part.content);
    return library().instantiate(use ? symbol(use->path) : *std::get<Part::Nested>(part.content), host);
}

}  // namespace

Clip::Clip() : art_(std::make_shared<Symbol>()) {}

Clip::Clip(const Symbol& art)
    : art_(art.shared_from_this()), host_(library().hostOf(art)), instances_(art.parts.size()) {
    // Comes before enter(1), so that a stop on frame 1 has the last word. Art that is in step does
    // not start itself: the clip that holds it moves it.
    if (!art.inStep) play();
    enter(1);
}

std::string_view Clip::classPath() const {
    return art_->path;
}

int Clip::totalFrames() const {
    return art_->length;
}

int Clip::frameOf(std::string_view label) const {
    const auto found = std::ranges::find(art_->labels, label, &Symbol::Label::name);
    if (found == art_->labels.end()) {
        throw ArtError(concat("the clip \"", classPath(), "\" named \"", name(), "\" has no label \"", label, "\""));
    }
    return found->frame;
}

void Clip::play() {
    playing_ = totalFrames() > 1;
    // stop() leaves the clip listed, so playing again must not list it a second time.
    if (playing_ && !std::exchange(listedAsPlaying_, true)) Timelines::getInstance().addPlaying(*this);
}

void Clip::gotoAndStop(int frame) {
    stop();
    jumpTo(frame);
}

void Clip::gotoAndPlay(int frame) {
    // Comes before the jump, so that a stop in the art or a hook on the target frame can still
    // halt the clip.
    play();
    jumpTo(frame);
}

void Clip::setHook(int frame, Callback<> hook) {
    hooks_[frame] = std::move(hook);
    if (hookDue_ && frame == frame_) Timelines::getInstance().addHookDue(*this);
}

void Clip::playOnce(Callback<> then) {
    if (totalFrames() == 1) return after(0, std::move(then));
    gotoAndStop(1);
    setHook(totalFrames(), {*this, [this, then = std::move(then)] {
                                stop();
                                // Cleared before the call, so that `then` may set its own hook
                                // here or start playOnce() again.
                                setHook(totalFrames(), {});
                                then();
                            }});
    play();  // also from a frame on which the art stops
}

void Clip::advance() {
    enter(isOnLastFrame() ? 1 : frame_ + 1);
    hookDue_ = hooks_.contains(frame_);
    if (hookDue_) Timelines::getInstance().addHookDue(*this);
}

void Clip::jumpTo(int frame) {
    frame = std::clamp(frame, 1, totalFrames());
    if (frame == frame_) return;
    enter(frame);
    hookDue_ = true;
    runHook();
}

void Clip::runHook() {
    // The flag falls before the hook runs, so a hook that jumps can raise it afresh for the new
    // frame.
    if (!std::exchange(hookDue_, false)) return;
    const auto hook = hooks_.find(frame_);
    if (hook != hooks_.end()) Callback(hook->second)();  // a copy: a hook may replace itself
}

void Clip::enter(int frame) {
    const bool jumped = std::abs(frame - std::exchange(frame_, frame)) != 1;
    if (std::ranges::find(art_->stops, frame) != art_->stops.end()) stop();

    // A listener of a child that comes or goes may move the clip on; that jump then shows its own frame.
    for (size_t index = 0; index < instances_.size() && frame_ == frame; ++index) {
        const Part& part = art_->parts[index];
        if (frame < part.firstFrame || frame > part.lastFrame) {
            // The slot is emptied before the removal, whose listeners may re-enter this method;
            // `gone` keeps the child alive meanwhile.
            if (const auto gone = std::exchange(instances_[index], nullptr)) removeChild(*gone);
            continue;
        }
        if (!instances_[index]) showPart(index);
        DisplayObject* child = instances_[index].get();
        if (const auto* nested = std::get_if<Part::Nested>(&part.content); child && nested && (*nested)->inStep) {
            if (Clip* group = child->as<Clip>()) group->jumpTo(frame);
        }
        if (!child || part.keys.empty() || child->posedByCode_) continue;
        const Key key = keyAt(part.keys, frame);
        child->changePose(keyed(part.placement, key));
        // A part whose keys all have alpha 1 is left alone, so an alpha set by code survives
        // there.
        if (std::ranges::any_of(part.keys, [](const Key& each) { return each.alpha != 1; })) {
            child->setAlpha(part.alpha * key.alpha);
        }
        if (jumped || key.ease == Ease::Hold) child->snap();
    }

    // A second pass, since a mask may be a later part than the one it covers.
    for (size_t index = 0; index < instances_.size(); ++index) {
        const std::string& mask = art_->parts[index].mask;
        if (instances_[index] && !mask.empty()) instances_[index]->setMask(findChild<DisplayObject>(mask));
    }
}

void Clip::showPart(size_t index) {
    const Part& part = art_->parts[index];
    const auto child = instantiate(part, art_, host_);
    child->setName(part.name);
    child->changePose(part.placement);
    child->setAlpha(part.alpha);
    // Stored before it is added: a listener that re-enters enter() would otherwise find the slot
    // empty and make another child.
    instances_[index] = child;

    int depth = 0;  // just above the nearest earlier part that is still here
    for (size_t below = index; below-- > 0 && depth == 0;) {
        // If part 0 is at index 0 and part 1 is absent, part 2 goes in at 1. A child that code has
        // moved elsewhere has index -1, which gives 0, and the search goes on downwards.
        if (instances_[below]) depth = childIndex(*instances_[below]) + 1;
    }
    addChildAt(*child, depth);
}

}  // namespace runtime
