/*
 * Adds two effects to a stereo mix, both fed from a mono input. addReverb runs addSide once per
 * side; there the input goes through parallel combs, whose sum passes through a chain of
 * all-passes. addPingPong bounces the input between two delay lines that feed each other. Filters
 * and delays are built anew for a call, so a whole piece must go in at once. Output stops where
 * the input or the mix ends, so a caller who wants the tail must pad both with silence.
 */
#include "tools/assetgen/audio/reverb.h"

#include "tools/assetgen/audio/dsp.h"

#include <array>
#include <cmath>

namespace plorix::assetgen::audio {

namespace {

/// Delay lengths in samples at 44.1 kHz, the classic mutually prime set.
constexpr std::array<int, 8> kCombLengths = {1116, 1188, 1277, 1356, 1422, 1491, 1557, 1617};
constexpr std::array<int, 4> kAllPassLengths = {556, 441, 341, 225};
// Added to the right side's delay lengths, so one mono input gives different reflections left and
// right.
constexpr int kStereoSpread = 23;

// A delay whose output is fed back through a low-pass. The filter sits only in the feedback path,
// so the first echo is undamped and later ones grow duller. The feedback must stay below 1 for the
// echoes to die away.
class Comb {
public:
    Comb(std::size_t length, double feedback, double damping)
        : delay_(length), feedback_(feedback), damping_(damping) {}
    float process(float x) {
        const float out = delay_.read();
        filtered_ = out * (1.0 - damping_) + filtered_ * damping_;
        delay_.write(static_cast<float>(x + filtered_ * feedback_));
        return out;
    }

private:
    DelayLine delay_;
    double feedback_;
    double damping_;
    double filtered_ = 0.0;
};

// Blurs echoes into a denser tail: a single 1 comes out as -1 at once, then 1, 0.5, 0.25 and so
// on, one delay apart.
class AllPass {
public:
    explicit AllPass(std::size_t length) : delay_(length) {}
    float process(float x) {
        const float delayed = delay_.read();
        delay_.write(x + 0.5f * delayed);
        return delayed - x;
    }

private:
    DelayLine delay_;
};

// Keeps the delay times the same at other rates: 1116 samples become 558 at 22050 Hz.
std::size_t scaled(int samplesAt44k, int rateHz) {
    return static_cast<std::size_t>(std::lround(samplesAt44k * rateHz / 44100.0));
}

void addSide(const std::vector<float>& input, int rateHz, const RoomSettings& room, double gain,
             int spread, std::vector<float>& out) {
    std::vector<Comb> combs;
    for (const int length : kCombLengths) {
        combs.emplace_back(scaled(length + spread, rateHz), room.roomSize, room.damping);
    }
    std::vector<AllPass> allPasses;
    for (const int length : kAllPassLengths) {
        allPasses.emplace_back(scaled(length + spread, rateHz));
    }
    const auto g = static_cast<float>(gain * 0.015); // the combs add up loudly
    for (std::size_t i = 0; i < input.size() && i < out.size(); ++i) {
        float sum = 0.0f;
        for (Comb& comb : combs) {
            sum += comb.process(input[i]);
        }
        for (AllPass& allPass : allPasses) {
            sum = allPass.process(sum);
        }
        out[i] += g * sum;
    }
}

} // namespace

void addReverb(const std::vector<float>& input, int rateHz, const RoomSettings& room, double gain,
               std::vector<float>& left, std::vector<float>& right) {
    addSide(input, rateHz, room, gain, 0, left);
    addSide(input, rateHz, room, gain, kStereoSpread, right);
}

void addPingPong(const std::vector<float>& input, int rateHz, double delayS, double feedback,
                 double gain, std::vector<float>& left, std::vector<float>& right) {
    const auto delay = static_cast<std::size_t>(std::lround(delayS * rateHz));
    DelayLine toRight(delay);
    DelayLine toLeft(delay);
    OnePole darkenRight(rateHz, 3500.0);
    OnePole darkenLeft(rateHz, 3500.0);
    const auto g = static_cast<float>(gain);
    const auto fb = static_cast<float>(feedback);
    for (std::size_t i = 0; i < input.size() && i < left.size() && i < right.size(); ++i) {
        const float r = darkenRight.process(toRight.read());
        const float l = darkenLeft.process(toLeft.read());
        // The input enters the right line only; the left hears nothing but the right's return.
        // With feedback 0.32 and gain 0.5, a 1 gives 0.5 right, 0.16 left, 0.0512 right, before
        // darkening.
        toRight.write(input[i] + fb * l);
        toLeft.write(fb * r);
        right[i] += g * r;
        left[i] += g * l;
    }
}

} // namespace plorix::assetgen::audio
