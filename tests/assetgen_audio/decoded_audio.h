#pragma once
// Encoded sound decoded back with FFmpeg, every channel as float samples,
// for measuring length and joins exactly.

#include <cstdint>
#include <string>
#include <vector>

namespace plorix::testing {

struct DecodedAudio {
    int rateHz = 0;
    std::vector<std::vector<float>> channels;

    [[nodiscard]] double seconds() const {
        return rateHz > 0 && !channels.empty() ? static_cast<double>(channels[0].size()) / rateHz
                                               : 0.0;
    }
};

/// Decodes the first sound stream of the file image `bytes`. False, with
/// `error` set, when FFmpeg cannot open or decode it.
[[nodiscard]] bool decodeAudio(const std::vector<std::uint8_t>& bytes, DecodedAudio& out,
                               std::string& error);

} // namespace plorix::testing
