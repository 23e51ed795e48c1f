/*
 * Works out a sound's playing time from its headers. Bytes that begin with "RIFF" go to
 * `wavLength`, which divides the size of the sound data by the byte rate. All others go to
 * `mp3Length`, which skips a leading tag, then steps from frame to frame and adds up their times.
 */
#include "device/portable/sound_length.h"

#include <algorithm>
#include <array>
#include <cstdint>

#include "device/text.h"

namespace device {
namespace {

/// Reads 0 past the end, so a file that is cut short needs no other check.
std::uint32_t byteAt(std::string_view bytes, size_t at) {
    return at < bytes.size() ? static_cast<unsigned char>(bytes[at]) : 0;
}

std::uint32_t littleEndianAt(std::string_view bytes, size_t at) {
    return byteAt(bytes, at) | byteAt(bytes, at + 1) << 8 | byteAt(bytes, at + 2) << 16 | byteAt(bytes, at + 3) << 24;
}

std::optional<double> wavLength(std::string_view bytes) {
    double bytesPerSecond = 0;
    for (size_t at = 12; at + 8 <= bytes.size();) {
        const std::string_view chunk = bytes.substr(at, 4);
        // Cut to what is left, so a file that ends early counts only the bytes it has.
        const size_t size = std::min<size_t>(littleEndianAt(bytes, at + 4), bytes.size() - at - 8);
        if (chunk == "fmt ") bytesPerSecond = littleEndianAt(bytes, at + 16);
        // 88200 bytes at 44100 a second give 2000 ms. Data that comes before the format is passed
        // over.
        if (chunk == "data" && bytesPerSecond > 0) return 1000 * static_cast<double>(size) / bytesPerSecond;
        // Chunks are padded to an even length, and the padding is not part of their size.
        at += 8 + size + size % 2;
    }
    return std::nullopt;
}

struct Mp3Frame {
    size_t size;
    double ms;
};

/// The layer III frame whose header stands at `at`.
std::optional<Mp3Frame> mp3FrameAt(std::string_view bytes, size_t at) {
    constexpr std::array MPEG1_KBITS{0, 32, 40, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320, 0};
    constexpr std::array MPEG2_KBITS{0, 8, 16, 24, 32, 40, 48, 56, 64, 80, 96, 112, 128, 144, 160, 0};
    constexpr std::array RATES{44100, 48000, 32000, 0};
    constexpr std::array RATE_DIVISORS{4, 0, 2, 1};  // by version: 2.5, none, 2, 1

    const std::uint32_t kind = byteAt(bytes, at + 1);
    const std::uint32_t speeds = byteAt(bytes, at + 2);
    const int divisor = RATE_DIVISORS[kind >> 3 & 3];
    // The mask tests the rest of the sync bits and the layer, and ignores the version and checksum
    // bits.
    if (byteAt(bytes, at) != 0xFF || (kind & 0xE6) != 0xE2 || divisor == 0) return std::nullopt;

    const bool isMpeg1 = divisor == 1;
    const int kbits = (isMpeg1 ? MPEG1_KBITS : MPEG2_KBITS)[speeds >> 4];
    const int rate = RATES[speeds >> 2 & 3] / divisor;
    // The tables hold 0 for the indices without a usable value. Stopping here also prevents a
    // division by zero below.
    if (kbits == 0 || rate == 0) return std::nullopt;

    const int samples = isMpeg1 ? 1152 : 576;
    const size_t padding = speeds >> 1 & 1;
    // 1152 samples at 128 kbit/s and 44100 Hz take 1152 * 128 * 125 / 44100 = 417 bytes, or 418
    // with padding, and last 26.12 ms.
    return Mp3Frame{.size = samples * kbits * 125 / rate + padding, .ms = 1000.0 * samples / rate};
}

size_t id3TagSize(std::string_view bytes) {
    if (!bytes.starts_with("ID3")) return 0;
    size_t size = 0;
    // Each byte carries seven bits: 0, 0, 2, 1 make 2 * 128 + 1 = 257. The tag's own 10-byte
    // header is not counted in that.
    for (size_t at = 6; at < 10; ++at) size = size << 7 | byteAt(bytes, at);
    return 10 + size;
}

std::optional<double> mp3Length(std::string_view bytes) {
    double ms = 0;
    const size_t first = id3TagSize(bytes);
    size_t at = first;
    // The walk ends at the first place without a frame header, be it a trailing tag or the end of
    // the bytes.
    while (const auto frame = mp3FrameAt(bytes, at)) {
        // An encoder may use the first frame for notes of its own.
        const std::string_view head = bytes.substr(at, 40);
        if (at != first || !(contains(head, "Xing") || contains(head, "Info"))) ms += frame->ms;
        at += frame->size;
    }
    return ms > 0 ? std::optional(ms) : std::nullopt;
}

}  // namespace

std::optional<double> soundLength(std::string_view bytes) {
    return bytes.starts_with("RIFF") ? wavLength(bytes) : mp3Length(bytes);
}

}  // namespace device
