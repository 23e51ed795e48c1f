#pragma once

#include <map>
#include <vector>

#include <SDL_mixer.h>

#include "desktop/sdl.h"
#include "device/audio.h"
#include "device/portable/folder_files.h"

namespace desktop {

/// The speaker. Effects are decoded whole and kept while there is room; music is streamed.
/// It must outlive its channels.
class Mixer final : public device::Audio {
public:
    static constexpr int TRACKS = 32;

    explicit Mixer(const device::FolderFiles& bundle);
    ~Mixer() override;

    std::unique_ptr<device::Channel> play(const device::Playback& playback, runtime::Callback<> onComplete) override;
    void preload(const std::string& file) override { decode(file); }

    /// Completes the effects that have ended.
    void deliver();

private:
    class Effect;
    class Music;

    std::shared_ptr<Mix_Chunk> decode(const std::string& file);
    void forgetIdleSounds();
    SDL_RWops* open(const std::string& file) const;

    const device::FolderFiles& bundle_;
    std::map<std::string, std::shared_ptr<Mix_Chunk>> decoded_;
    std::vector<Effect*> tracks_{TRACKS, nullptr};  ///< who plays on each of the mixer's channels
    const Music* music_ = nullptr;
};

}  // namespace desktop
