#pragma once

#include <map>

#include "runtime/container.h"

namespace runtime {

struct GuestRules;
struct Part;
struct Symbol;

/// An instance of a symbol: a container with numbered frames. One of several frames plays and loops until stopped.
///
/// The children of frame 1 exist before a derived constructor runs, so members can bind to them:
/// `Clip& lid_ = child("lid");`. Such a reference holds as long as the child's span of frames lasts.
class Clip : public Container {
public:
    /// A clip without art, of one frame.
    Clip();
    explicit Clip(const Symbol& art);

    std::string_view classPath() const override;
    const Symbol& art() const { return *art_; }

    /// Frames count from 1.
    int currentFrame() const { return frame_; }
    int totalFrames() const;
    bool isOnLastFrame() const { return frame_ == totalFrames(); }
    /// The frame that has this label; an `ArtError` if none has.
    int frameOf(std::string_view label) const;

    bool isPlaying() const { return playing_; }
    void play();
    void stop() { playing_ = false; }
    /// A frame out of range is held within it.
    void gotoAndStop(int frame);
    void gotoAndPlay(int frame);
    void nextFrame() { gotoAndStop(frame_ + 1); }
    void prevFrame() { gotoAndStop(frame_ - 1); }

    /// Runs `hook` whenever `frame` is entered. A frame has one hook; an empty callback removes it.
    void setHook(int frame, Callback<> hook);
    /// Plays from frame 1, stops on the last frame and calls `then` there. It uses the last frame's hook.
    void playOnce(Callback<> then = {});

private:
    friend class Timelines;

    void advance();
    void jumpTo(int frame);
    void enter(int frame);
    void showPart(size_t index);
    void runHook();

    std::shared_ptr<const Symbol> art_;
    std::shared_ptr<const GuestRules> host_;                 // null for the game's own clips
    std::vector<std::shared_ptr<DisplayObject>> instances_;  // for each part, while its span lasts
    std::map<int, Callback<>> hooks_;
    int frame_ = 1;
    bool playing_ = false;
    bool listedAsPlaying_ = false;
    bool hookDue_ = true;  // the hook of the frame shown has not run yet
};

}  // namespace runtime
