#pragma once
// Sound as the generator handles it before encoding: float samples, nominal
// range -1 to 1, at a fixed rate, mono or a stereo pair.

#include <cstddef>
#include <cstdint>
#include <vector>

namespace plorix::assetgen::audio {

/// Encoded file content.
using Bytes = std::vector<std::uint8_t>;

struct Signal {
    int rateHz = 0;
    std::vector<float> samples;

    /// `seconds` of silence at `rateHz`.
    [[nodiscard]] static Signal silence(int rateHz, double seconds);
    [[nodiscard]] double seconds() const {
        return rateHz > 0 ? static_cast<double>(samples.size()) / rateHz : 0.0;
    }
    /// Sample index of `seconds`, rounded to the nearest sample.
    [[nodiscard]] std::size_t indexOf(double seconds) const;
    /// Adds `other` (same rate) times `gain` from `atSeconds` on, growing
    /// this signal when `other` reaches past its end.
    void mixIn(const Signal& other, double atSeconds, double gain);
    /// Largest absolute sample.
    [[nodiscard]] float peak() const;
};

struct StereoSignal {
    int rateHz = 0;
    std::vector<float> left;
    std::vector<float> right;

    [[nodiscard]] static StereoSignal silence(int rateHz, double seconds);
    [[nodiscard]] double seconds() const {
        return rateHz > 0 ? static_cast<double>(left.size()) / rateHz : 0.0;
    }
    /// Adds mono `source` from sample `at` on with a gain per side; grows.
    void mixIn(const std::vector<float>& source, std::size_t at, double leftGain, double rightGain);
    [[nodiscard]] float peak() const;
    void scale(double gain);
};

/// Constant-power gains for `pan` from -1 (left) to 1 (right).
struct PanGains {
    double left;
    double right;
};
[[nodiscard]] PanGains panGains(double pan);

} // namespace plorix::assetgen::audio
