/*
 * Measures sounds in milliseconds from their bytes alone, with MP3 frames built by hand and WAV
 * data from the simulator.
 */
#include <gtest/gtest.h>

#include "device/portable/sound_length.h"
#include "sim/speaker.h"

namespace device {
namespace {

using namespace std::string_literals;

std::string frames(int count, const std::string& header, size_t size) {
    std::string bytes;
    // The header must not be longer than the size, or the unsigned difference wraps round.
    for (; count > 0; --count) bytes += header + std::string(size - header.size(), '\0');
    return bytes;
}

TEST(SoundLength, AddsUpTheFramesOfAnMp3) {
    const std::string at48kHz = frames(10, "\xFF\xFB\x94", 384);  // 128 kbit/s, 24 ms each
    const std::string padded = frames(10, "\xFF\xFB\x96", 385);
    const std::string at16kHz = frames(10, "\xFF\xF3\x48", 144);  // MPEG 2, 32 kbit/s, 36 ms each
    // The size in the tag has seven bits in each byte: 1 * 128 + 2 = 130. The Xing frame holds
    // notes about the sound and adds no time.
    const std::string tag = "ID3\4\0\0\0\0\1\2"s + std::string(130, 'x');
    const std::string notes = frames(1, "\xFF\xFB\x94" + std::string(33, '\0') + "Xing", 384);

    EXPECT_EQ(soundLength(at48kHz + padded), 480);
    EXPECT_EQ(soundLength(at16kHz), 360);
    EXPECT_EQ(soundLength(tag + notes + at48kHz + "TAG"), 240);
}

TEST(SoundLength, TrustsNoHeader) {
    const std::string wav = sim::silence(500);
    EXPECT_EQ(soundLength(wav), 500);
    // The bytes present count, not the length that the header claims.
    EXPECT_EQ(soundLength(wav.substr(0, wav.size() - 100)), 400);

    for (const std::string& bytes :
         {""s, "RIFF"s, wav.substr(0, 30), "ID3\4\0\0\x7F\x7F\x7F\x7F"s, "\xFF\xFB\x0C"s, "\xFF\xEB\x90"s}) {
        EXPECT_EQ(soundLength(bytes), std::nullopt);
    }
}

}  // namespace
}  // namespace device
