/*
 * Builds a whole WAV file in memory: a 44-byte header, then the samples as 16-bit integers.
 */
#include "platform/audio/WavEncoding.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
// Lowest byte first, as WAV requires, whatever the host's byte order: 44100 in 4 bytes is 68, 172,
// 0, 0.
void Put(std::vector<uint8_t>& out, uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out.push_back(static_cast<uint8_t>(value >> (8 * i)));
}
void PutTag(std::vector<uint8_t>& out, const char* tag) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>(tag[i]));
}
}  // namespace

int16_t WavEncoding::ToInt16(float sample) {
    const float clipped = std::clamp(sample, -1.0f, 1.0f);
    // Scaling by 32767 keeps both ends in range: 1 becomes 32767 and -1 becomes -32767.
    return static_cast<int16_t>(std::lround(clipped * 32767.0f));
}

std::vector<uint8_t> WavEncoding::Encode(const PcmSound& sound) {
    constexpr int CHANNELS = 1;
    constexpr int BYTES_PER_SAMPLE = 2;
    const auto dataBytes = static_cast<uint32_t>(sound.samples.size() * BYTES_PER_SAMPLE);
    std::vector<uint8_t> out;
    out.reserve(44 + dataBytes);
    PutTag(out, "RIFF");
    // This size leaves out the tag and itself: 36 more header bytes plus the data, so 100 samples
    // give 236.
    Put(out, 36 + dataBytes, 4);
    PutTag(out, "WAVE");
    PutTag(out, "fmt ");
    Put(out, 16, 4);
    Put(out, 1, 2);  // integer PCM
    Put(out, CHANNELS, 2);
    Put(out, static_cast<uint32_t>(sound.sampleRate), 4);
    Put(out, static_cast<uint32_t>(sound.sampleRate * CHANNELS * BYTES_PER_SAMPLE), 4);
    Put(out, CHANNELS * BYTES_PER_SAMPLE, 2);
    Put(out, 8 * BYTES_PER_SAMPLE, 2);
    PutTag(out, "data");
    Put(out, dataBytes, 4);
    // The cast to uint16_t keeps the bit pattern of negative samples: -1 is written as 255, 255.
    for (float s : sound.samples) Put(out, static_cast<uint16_t>(ToInt16(s)), 2);
    return out;
}

}  // namespace engine
