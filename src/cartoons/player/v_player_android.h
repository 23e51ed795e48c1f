#pragma once

#include "cartoons/player/ctrl_bar.h"
#include "cartoons/player/player_frame.h"
#include "cartoons/player/v_player.h"
#include "runtime/clock.h"

namespace cartoons {

/// The stream player of every platform. It follows the stream's notices with a loading picture and a control bar,
/// which hides itself while an episode plays untouched.
class VPlayerAndroid final : public VPlayer, private CtrlBarClient {
public:
    explicit VPlayerAndroid(Clip& view);

    void onActive(bool isActive) override;
    void layout(double scale) override { frame_.layout(scale); }
    void destroy() override;
    /// At once, or as soon as there is a stream.
    void playVideo(const std::string& url) override;
    void reShow() override;
    void setFullScreen(bool isFull) override;

private:
    /// What the child wants. The stream is also paused for a drag, and in the background.
    enum class Status { NotSet, Paused, Playing, Stopped };

    void onSurface(device::VideoSurface* surface);
    void onConnected();
    void onNotice(device::StreamNotice notice);
    void onStop();
    void onMetaData(const device::Value& metadata);
    void onCuePoint(const device::Value& cue);
    void onPlayStatus(const device::Value& status);
    void closeStream();

    void onCtrlBarPlay(bool showsPlayIcon) override;
    void onCtrlBarDragStart() override;
    void onCtrlBarDragStop(double position) override;

    void onFrame();
    void onPress();
    void noteActivity() { lastActivity_ = now(); }
    void startChecks();
    void stopChecks();
    void setBarShown(bool isShown);
    void showLoading(bool shows) { view().child("loading").setVisible(shows); }

    PlayerFrame frame_;
    CtrlBar bar_;
    std::unique_ptr<device::VideoStream> stream_;
    std::optional<std::string> waitingUrl_;

    Status status_ = Status::NotSet;
    double duration_ = 0;
    bool isStopForClean_ = false;  // the next stop answers a close, and is not the end of an episode

    bool isBarShown_ = true;
    bool followsTime_ = false;
    bool mayHideBar_ = false;
    Millis lastActivity_ = 0;
    Scope frameWork_;
};

}  // namespace cartoons
