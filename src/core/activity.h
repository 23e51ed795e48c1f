#pragma once

#include "core/constant.h"
#include "core/ticker.h"
#include "runtime/clip.h"
#include "runtime/log.h"

namespace core {

/// The life of a screen: it is started when the curtain has opened on it, and paused while the app is in the
/// background.
class IActivity {
public:
    virtual void onPause() = 0;
    virtual void onResume() = 0;
    virtual void onStop() = 0;
    virtual void onStart() = 0;
    virtual void onCreated() = 0;
    virtual void onTick(const TickInfo& info) = 0;
    virtual ActivityState getState() const = 0;
    virtual void onRestart() = 0;

protected:
    ~IActivity() = default;
};

/// The base of every screen. An override of `onStart` or `onStop` calls this one first.
class IClipActivity : public Clip, public IActivity {
public:
    std::string_view classPath() const override { return tag_; }

    void onPause() override {
        if (state_ == STATE_STARTED) state_ = STATE_PAUSED;
    }
    void onResume() override {
        if (state_ == STATE_PAUSED) state_ = STATE_STARTED;
    }
    void onStop() override { state_ = STATE_STOPPED; }
    void onStart() override { state_ = STATE_STARTED; }
    void onCreated() override {}
    void onTick(const TickInfo&) override {}
    ActivityState getState() const override { return state_; }
    void onRestart() override { onStart(); }

protected:
    /// `tag` is the screen's class name, as a literal.
    explicit IClipActivity(std::string_view tag) : tag_(tag) {}

    template <class... Values>
    void log(const Values&... values) const {
        runtime::log(tag_, values...);
    }

private:
    std::string_view tag_;
    ActivityState state_ = STATE_UNSET;
};

}  // namespace core
