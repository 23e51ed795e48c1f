#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace desktop {

/// Where a video is read from.
struct MediaSource {
    std::string location;
    bool isFile = false;  ///< a path that the game itself has found, as against an http or https address
};

struct MediaInfo {
    double duration = 0;  ///< in seconds; 0 if unknown
    int width = 0;
    int height = 0;
};

/// One decoded picture, in opaque ARGB. Times are seconds from the start of the video.
struct VideoFrame {
    double time = 0;
    double end = 0;
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> pixels;
};

/// A stretch of decoded sound, left and right by turns.
struct SoundChunk {
    static constexpr int RATE = 44100;
    static constexpr int SPEAKERS = 2;

    double time = 0;
    std::vector<std::int16_t> samples;

    double end() const { return time + static_cast<double>(samples.size()) / SPEAKERS / RATE; }
};

}  // namespace desktop
