/*
 * Builds 16-bit PCM sound in memory: a 44-byte header, then one sample repeated.
 */
#pragma once

#include <cstdint>
#include <string>

namespace orvale {

/// The bytes of a mono WAV file that holds one level throughout.
inline std::string LevelWav(float seconds, float level = 0.5f) {
    constexpr uint32_t Rate = 8000;
    const auto count = static_cast<uint32_t>(seconds * Rate);
    // The argument's type sets the field's width; WAV needs the little-endian order this takes
    // from the machine.
    const auto bytes = [](auto number) { return std::string(reinterpret_cast<const char*>(&number), sizeof number); };
    // Half a second gives 4000 samples, so the RIFF size is 36 + 8000, without its first 8 bytes.
    std::string wav = "RIFF" + bytes(36 + 2 * count) + "WAVEfmt " + bytes(16) + bytes(uint16_t{1}) +
                      bytes(uint16_t{1}) + bytes(Rate) + bytes(2 * Rate) + bytes(uint16_t{2}) + bytes(uint16_t{16}) +
                      "data" + bytes(2 * count);
    // Keep level within -1 to 1 to fit; 0.5 truncates to 16383.
    const std::string sample = bytes(static_cast<int16_t>(level * INT16_MAX));
    for (uint32_t index = 0; index < count; ++index) wav += sample;
    return wav;
}

}  // namespace orvale
