/*
 * Scores the film from the scene's own timetable, so sounds fall exactly on the landings that are
 * drawn. Notes are rendered one at a time and added both to a stereo mix and to a mono reverb
 * feed. A noise sweep leads up to the completed logo, where a full chord with bass and drums
 * strikes. Finishing adds the reverb, sets the level and applies the fades; it gives the mix away,
 * so it must be the last call on the track.
 */
#include "tools/assetgen/audio/intro_soundtrack.h"

#include "tools/assetgen/audio/dsp.h"
#include "tools/assetgen/audio/instruments.h"
#include "tools/assetgen/audio/mastering.h"
#include "tools/assetgen/audio/reverb.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <utility>

namespace plorix::assetgen::audio {

namespace {

class Soundtrack {
public:
    explicit Soundtrack(int rateHz)
        : rateHz_(rateHz), mix_(StereoSignal::silence(rateHz, IntroScene::kLengthS)),
          send_(mix_.left.size(), 0.0f) {}

    // Adds one note starting at `atS` seconds. The seed goes up with every call, so repeated hits
    // on the same drum do not get the same seed.
    void note(double atS, Instrument instrument, double midi, double velocity, double holdS) {
        const std::vector<float> voice =
            renderNote(instrument, midi, velocity, holdS, rateHz_, seed_++);
        const auto at = static_cast<std::size_t>(std::lround(atS * rateHz_));
        const InstrumentPlacement place = placementOf(instrument, midi);
        const PanGains gains = panGains(place.pan);
        mix_.mixIn(voice, at, gains.left, gains.right);
        // The reverb feed keeps its first length, so a tail that runs past the end is dropped
        // here.
        for (std::size_t i = 0; i < voice.size() && at + i < send_.size(); ++i) {
            // Everything gets 0.15 more reverb than its usual placement, so even the kick, with a
            // send of 0, has some room around it.
            send_[at + i] += static_cast<float>(place.reverbSend + 0.15) * voice[i];
        }
    }

    /// Noise whose band climbs towards the moment the logo is complete.
    void riser(double fromS, double toS) {
        Noise noise(5150);
        StateVariableFilter band;
        const auto from = static_cast<std::size_t>(std::lround(fromS * rateHz_));
        const auto to = static_cast<std::size_t>(std::lround(toS * rateHz_));
        for (std::size_t i = from; i < to && i < mix_.left.size(); ++i) {
            // Runs from 0 to just under 1. With an empty span the loop body is not entered, so
            // there is no division by zero.
            const double x = static_cast<double>(i - from) / static_cast<double>(to - from);
            if ((i - from) % 8 == 0) {
                // The pitch of the band climbs evenly to the ear: 400 Hz at the start, about 1550
                // Hz halfway and close to 6000 Hz at the end.
                band.setCutoff(400.0 * std::pow(15.0, x), rateHz_, 2.5);
            }
            // Loudness grows with the square of the progress, so halfway through it is at a
            // quarter of its final gain.
            const auto s = static_cast<float>(0.12 * x * x * band.process(noise.next()).band);
            mix_.left[i] += s;
            mix_.right[i] += s;
            send_[i] += s;
        }
    }

    StereoSignal finish() {
        // Whatever rings past the end of the picture is cut; the fade-out
        // has silenced it by then.
        mix_.left.resize(send_.size());
        mix_.right.resize(send_.size());
        // Comes before the peak is measured, so the level below takes the reverb into account.
        addReverb(send_, rateHz_, {0.82, 0.35}, 1.0, mix_.left, mix_.right);
        const float peak = mix_.peak();
        if (peak > 0.0f) {
            // Brings the loudest sample to 0.8, so a peak of 1.6 is halved. A silent mix is left
            // alone, as it would mean dividing by zero.
            mix_.scale(0.8 / peak);
        }
        // The sound fades over the same last 0.7 s as the picture.
        const double fadeOutS = IntroScene::kLengthS - IntroScene::kFadeOutS;
        applyFades(mix_.left, rateHz_, 0.005, fadeOutS);
        applyFades(mix_.right, rateHz_, 0.005, fadeOutS);
        // A member is not moved out by a plain return, so the explicit move avoids copying the
        // whole signal.
        return std::move(mix_);
    }

private:
    int rateHz_;
    // Must stay declared before `send_`, whose size is taken from it; members are initialised in
    // declaration order.
    StereoSignal mix_;
    std::vector<float> send_;
    std::uint32_t seed_ = 1;
};

} // namespace

StereoSignal introSoundtrack(const IntroScene& scene, int rateHz) {
    Soundtrack track(rateHz);
    // F major, to lead into the opening theme.
    for (const double note : {53.0, 60.0, 65.0, 69.0}) {
        // The opening chord is let go at 0.1 + 3.4 = 3.5 s, shortly before the logo is complete.
        track.note(0.1, Instrument::Pad, note, 0.8, 3.4);
    }
    // The first landing of each row taps, the first of each letter rings.
    std::map<std::pair<int, int>, double> letterLands;
    // The key is word, letter and row.
    std::map<std::array<int, 3>, double> rowLands;
    for (const FallingBlock& b : scene.blocks()) {
        // Inserts the first landing seen for the letter, or finds the one already there; the next
        // line then keeps the earliest. The rows work the same way.
        const auto letter = letterLands.try_emplace({b.word, b.letter}, b.landS).first;
        letter->second = std::min(letter->second, b.landS);
        const auto row = rowLands.try_emplace({b.word, b.letter, b.row}, b.landS).first;
        row->second = std::min(row->second, b.landS);
    }
    for (const auto& [key, landS] : rowLands) {
        // These drums ignore the note number, hence 0. The first word taps with toms, the second
        // with closed hats.
        track.note(landS, key[0] == 0 ? Instrument::TomHigh : Instrument::HatClosed, 0,
                   key[0] == 0 ? 0.22 : 0.5, 0.05);
    }
    constexpr std::array<double, 6> kLogoNotes = {77, 79, 81, 84, 86, 89};
    constexpr std::array<double, 6> kSubtitleNotes = {84, 86, 89, 91, 93, 96};
    for (const auto& [key, landS] : letterLands) {
        // Wraps round, so a word longer than six letters would reuse the notes from the start.
        const auto index = static_cast<std::size_t>(key.second) % kLogoNotes.size();
        const double midi = key.first == 0 ? kLogoNotes[index] : kSubtitleNotes[index];
        track.note(landS, Instrument::Bell, midi, key.first == 0 ? 0.9 : 0.7, 0.3);
    }
    track.riser(IntroScene::kCompleteS - 0.8, IntroScene::kCompleteS);
    // The logo is complete.
    constexpr double kAt = IntroScene::kCompleteS;
    for (const double note : {65.0, 69.0, 72.0}) {
        track.note(kAt, Instrument::Stab, note, 1.0, 0.3);
    }
    for (const double note : {53.0, 57.0, 60.0, 65.0, 72.0}) {
        track.note(kAt, Instrument::Pad, note, 1.0, 1.2);
    }
    track.note(kAt, Instrument::Bass, 41, 1.0, 1.0);
    track.note(kAt, Instrument::Kick, 0, 1.0, 0.1);
    track.note(kAt, Instrument::Crash, 0, 0.8, 0.1);
    track.note(kAt, Instrument::Bell, 89, 0.9, 1.0);
    // A higher bell follows 0.12 s later, at 3.82 s, as an answer to the main hit.
    track.note(kAt + 0.12, Instrument::Bell, 96, 0.7, 1.0);
    return track.finish();
}

} // namespace plorix::assetgen::audio
