/*
 * Turns a raw effect into one ready for encoding. The signal is first freed of rumble, then cut to
 * its audible part, faded and padded with silence, and only then measured, because the gain must
 * fit the sound as it will be heard. A single gain then brings it to the target loudness or to the
 * peak ceiling, whichever needs less. The measuring works on a weighted copy, so the weighting
 * never reaches the output.
 */
#include "tools/assetgen/audio/mastering.h"

#include "tools/assetgen/audio/dsp.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace plorix::assetgen::audio {

namespace {

/// The loudness weighting of broadcast meters: a shelf lifting the
/// presence range and a high pass against rumble.
std::vector<float> kWeighted(const Signal& signal) {
    // The filters carry state from sample to sample, so they are made afresh for each call and fed
    // in order.
    Biquad shelf = Biquad::highShelf(signal.rateHz, 1681.97, 0.7072, 4.0);
    Biquad rumble = Biquad::highPass(signal.rateHz, 38.13, 0.5003);
    std::vector<float> out(signal.samples.size());
    for (std::size_t i = 0; i < out.size(); ++i) {
        out[i] = rumble.process(shelf.process(signal.samples[i]));
    }
    return out;
}

// Runs before the trimming: a constant offset could otherwise keep silent ends above the
// threshold.
void removeRumble(Signal& signal) {
    Biquad highPass = Biquad::highPass(signal.rateHz, 25.0);
    for (float& s : signal.samples) {
        s = highPass.process(s);
    }
}

/// Cuts everything before the first and after the last sample louder than
/// the threshold, keeping the margins.
void trim(Signal& signal, const MasteringTargets& targets) {
    // Relative to the peak: at -52 dB a peak of 0.8 gives about 0.002. In pure silence nothing is
    // strictly above 0, so the signal comes out empty.
    const float threshold = signal.peak() * static_cast<float>(dbToGain(targets.trimThresholdDb));
    const auto loud = [threshold](float s) { return std::abs(s) > threshold; };
    const auto first = std::find_if(signal.samples.begin(), signal.samples.end(), loud);
    const auto last = std::find_if(signal.samples.rbegin(), signal.samples.rend(), loud);
    if (first == signal.samples.end()) {
        signal.samples.clear();
        return;
    }
    const auto begin = static_cast<std::size_t>(first - signal.samples.begin());
    // One past the last loud sample: with 1000 samples and the last loud one at index 899, the
    // reverse search skips 100 and this gives 900.
    const auto end =
        signal.samples.size() - static_cast<std::size_t>(last - signal.samples.rbegin());
    std::vector<float> kept(signal.samples.begin() + static_cast<std::ptrdiff_t>(begin),
                            signal.samples.begin() + static_cast<std::ptrdiff_t>(end));
    // The fade-out runs over the last of the sound, then silence follows.
    applyFades(kept, signal.rateHz, targets.fadeInSeconds, targets.fadeOutSeconds);
    const std::size_t lead = signal.indexOf(targets.leadSeconds);
    const std::size_t tail = signal.indexOf(targets.tailSeconds);
    signal.samples.assign(lead, 0.0f);
    signal.samples.insert(signal.samples.end(), kept.begin(), kept.end());
    signal.samples.insert(signal.samples.end(), tail, 0.0f);
}

} // namespace

double momentaryLoudnessDb(const Signal& signal) {
    const std::vector<float> weighted = kWeighted(signal);
    const std::size_t window = std::max<std::size_t>(1, signal.indexOf(0.1));
    // At least 1, or the loop below would never advance.
    const std::size_t hop = std::max<std::size_t>(1, window / 10);
    double loudest = 0.0;
    // Windows start before the sound so a short sound is measured whole.
    for (std::size_t end = hop; end < weighted.size() + window; end += hop) {
        const std::size_t from = end > window ? end - window : 0;
        const std::size_t to = std::min(end, weighted.size());
        double sum = 0.0;
        for (std::size_t i = from; i < to; ++i) {
            sum += static_cast<double>(weighted[i]) * weighted[i];
        }
        // Divides by the whole window even when it is partly filled, so a sound lasting half a
        // window reads 3 dB lower than a steady one of the same level.
        loudest = std::max(loudest, sum / static_cast<double>(window));
    }
    return loudest > 0.0 ? 10.0 * std::log10(loudest) : -std::numeric_limits<double>::infinity();
}

void applyFades(std::vector<float>& samples, int rateHz, double inSeconds, double outSeconds) {
    const std::size_t n = samples.size();
    // Capped at the length, so in a very short sound the two ramps overlap and multiply. A length
    // of zero skips the loop and its division.
    const auto fadeIn = std::min(n, static_cast<std::size_t>(std::ceil(inSeconds * rateHz)));
    const auto fadeOut = std::min(n, static_cast<std::size_t>(std::ceil(outSeconds * rateHz)));
    for (std::size_t i = 0; i < fadeIn; ++i) {
        samples[i] *= static_cast<float>(smoothStep(static_cast<double>(i) / fadeIn));
    }
    for (std::size_t i = 0; i < fadeOut; ++i) {
        samples[n - 1 - i] *= static_cast<float>(smoothStep(static_cast<double>(i) / fadeOut));
    }
}

Signal masterEffect(Signal signal, const MasteringTargets& targets) {
    removeRumble(signal);
    trim(signal, targets);
    const double loudness = momentaryLoudnessDb(signal);
    const float peak = signal.peak();
    if (signal.samples.empty() || peak <= 0.0f || !std::isfinite(loudness)) {
        signal.samples.clear();
        return signal;
    }
    // A loudness of -25 dB asks for +10 dB, a factor of 3.16, but a peak of 0.5 allows only 0.72 /
    // 0.5 = 1.44. The smaller wins, and such an effect stays below the target loudness.
    const double gain =
        std::min(dbToGain(targets.loudnessDb - loudness), targets.peakCeiling / peak);
    for (float& s : signal.samples) {
        s = static_cast<float>(s * gain);
    }
    return signal;
}

} // namespace plorix::assetgen::audio
