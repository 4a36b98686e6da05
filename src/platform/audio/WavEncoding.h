#pragma once
// A PcmSound as the bytes of a 16-bit mono WAV file, so the mixer can load
// it (and convert it to the device's format) from memory.
#include "platform/audio/PcmSound.h"

#include <cstdint>
#include <vector>

namespace engine {

class WavEncoding {
public:
    // Samples outside [-1, 1] are clipped.
    static std::vector<uint8_t> Encode(const PcmSound& sound);
    static int16_t ToInt16(float sample);
};

}  // namespace engine
