/*
 * Builds one spoken call-out over a short musical figure. styleOf picks the words, the figure and
 * the mix settings, then the voice is spoken and coloured. The figure is rendered at the synthesis
 * rate, halved to the effect rate, and mixed in where the voice becomes audible, at a level set by
 * the voice's peak. The echo comes last and so covers both.
 */
#include "tools/assetgen/audio/callouts.h"

#include "tools/assetgen/audio/effect_tools.h"
#include "tools/assetgen/audio/speech.h"

#include <array>
#include <vector>

namespace plorix::assetgen::audio {

namespace {

enum class Sting { Sad, NodUp, NodFourth, NodBell, Rising, Shining, Grand };

// styleOf fills this by position, so the order of the fields must match its brace lists.
struct CalloutStyle {
    SpeechStyle words;
    Sting sting;
    double stingLevel; ///< sting peak relative to the voice's peak
    double echoDelayS;
    double echoFeedback;
};

CalloutStyle styleOf(Callout callout) {
    const std::string voice = "en-us+m3";
    switch (callout) {
    case Callout::Humiliating:
        return {{"Humiliating!", voice, 132, 26, 80}, Sting::Sad, 0.45, 0.14, 0.34};
    case Callout::Exactly:
        return {{"Exactly!", voice, 165, 52, 70}, Sting::NodUp, 0.35, 0.11, 0.28};
    case Callout::GotIt:
        return {{"Got it!", voice, 170, 55, 70}, Sting::NodFourth, 0.35, 0.11, 0.28};
    case Callout::Okay:
        return {{"Okay!", voice, 160, 56, 60}, Sting::NodBell, 0.35, 0.11, 0.28};
    case Callout::Impressive:
        return {{"Impressive!", voice, 160, 60, 80}, Sting::Rising, 0.4, 0.12, 0.3};
    case Callout::Perfect:
        return {{"Perfect!", voice, 155, 64, 85}, Sting::Shining, 0.42, 0.12, 0.32};
    // Excellent leaves the switch for the final return, which also gives the function a result on
    // every path.
    case Callout::Excellent:
        break;
    }
    return {{"Excellent!", voice, 150, 68, 90}, Sting::Grand, 0.45, 0.13, 0.35};
}

// Note i starts at i * stepS. The release is longer than every step used here (0.05 to 0.08 s), so
// a note is still fading when the next begins.
void addArpeggio(Signal& s, const std::vector<double>& notes, double stepS, double amp) {
    for (std::size_t i = 0; i < notes.size(); ++i) {
        addPulseNote(s, stepS * static_cast<double>(i),
                     {.midi = notes[i],
                      .durationS = stepS * 0.9,
                      .amp = amp,
                      .width = 0.3,
                      .cutoffHz = 2400,
                      .releaseS = 0.12});
    }
}

// All notes start together and each gets the full amp, so a fuller chord needs a lower one: three
// notes use 0.08, four use 0.07.
void addHeldChord(Signal& s, double at, const std::vector<double>& notes, double holdS,
                  double amp) {
    for (const double note : notes) {
        addPulseNote(s, at,
                     {.midi = note,
                      .durationS = holdS,
                      .amp = amp,
                      .width = 0.42,
                      .cutoffHz = 2000,
                      .envelopeHz = 2200,
                      .releaseS = 0.35,
                      .vibratoSemitones = 0.1});
    }
}

/// The music under the words, at kSynthRateHz.
Signal stingOf(Sting sting) {
    // The add helpers must lengthen this as needed: the last note of Sad starts at 0.81 s.
    Signal s = blank(0.2);
    switch (sting) {
    case Sting::Sad: {
        // A sagging horn: four falling steps, the last one wobbling.
        constexpr std::array<double, 4> kNotes = {58, 57, 56, 55};
        for (std::size_t i = 0; i < kNotes.size(); ++i) {
            const bool last = i + 1 == kNotes.size();
            addPulseNote(s, 0.27 * static_cast<double>(i),
                         {.midi = kNotes[i],
                          .durationS = last ? 0.6 : 0.22,
                          .amp = 0.3,
                          .cutoffHz = 650,
                          .envelopeHz = 1400,
                          .releaseS = last ? 0.3 : 0.06,
                          .vibratoSemitones = last ? 0.4 : 0.05,
                          .saw = true});
        }
        break;
    }
    // Two quick notes seven semitones apart, a fifth; NodFourth rises five, a fourth.
    case Sting::NodUp:
        addArpeggio(s, {79, 86}, 0.08, 0.25);
        break;
    case Sting::NodFourth:
        addArpeggio(s, {76, 81}, 0.08, 0.25);
        break;
    case Sting::NodBell:
        // Both bells strike at once, the upper one softer and shorter. A ratio that is not whole
        // gives the inharmonic overtones of a bell.
        addFm(s, 0.0,
              {.hz = midiToHz(84),
               .ratio = 3.5,
               .index = 1.0,
               .indexDecayS = 0.08,
               .amp = 0.25,
               .decayS = 0.6});
        addFm(s, 0.0,
              {.hz = midiToHz(91),
               .ratio = 3.5,
               .index = 0.8,
               .indexDecayS = 0.08,
               .amp = 0.18,
               .decayS = 0.5});
        break;
    case Sting::Rising:
        addArpeggio(s, {72, 76, 79, 84}, 0.065, 0.22);
        // The last arpeggio note starts at 3 * 0.065 = 0.195 s, so this bell lands just after it,
        // an octave higher.
        addFm(s, 0.2,
              {.hz = midiToHz(96),
               .ratio = 3.5,
               .index = 1.0,
               .indexDecayS = 0.1,
               .amp = 0.15,
               .decayS = 0.7});
        break;
    case Sting::Shining:
        addArpeggio(s, {74, 78, 81, 86, 90}, 0.06, 0.2);
        // Five notes at 0.06 s steps end with a start at 0.24 s, so the chord falls on the next
        // step.
        addHeldChord(s, 0.3, {86, 90, 93}, 0.5, 0.08);
        break;
    case Sting::Grand:
        addArpeggio(s, {72, 76, 79, 84, 88, 91}, 0.05, 0.2);
        addHeldChord(s, 0.3, {84, 88, 91, 96}, 0.7, 0.07);
        // A steady low note, four octaves below the chord's lowest, comes in with the chord at 0.3
        // s, one step after the last arpeggio note.
        addPartial(s, 0.3,
                   {.hz = 65.4, .endHz = 65.4, .amp = 0.25, .decayS = 1.0, .attackS = 0.05});
        addNoise(s, 0.3,
                 {.durationS = 0.8,
                  .amp = 0.25,
                  .decayS = 0.9,
                  .hz = 4000,
                  .endHz = 8000,
                  .q = 3.0,
                  .attackS = 0.1,
                  .seed = 3001});
        break;
    }
    return s;
}

/// An announcer's colour: less rumble, more presence, a little warmth, and
/// a close double that thickens the voice.
void colourVoice(Signal& voice) {
    const float peak = voice.peak();
    // A silent voice is left alone, which avoids a division by zero. Otherwise the peak becomes
    // 0.8, so that saturate, whose effect depends on level, treats each voice alike: a peak of 0.4
    // is doubled.
    if (peak > 0.0f) {
        for (float& x : voice.samples) {
            x *= 0.8f / peak;
        }
    }
    Biquad rumble = Biquad::highPass(voice.rateHz, 110.0);
    Biquad presence = Biquad::peak(voice.rateHz, 2800.0, 1.0, 3.5);
    // The filters carry state from sample to sample, so the samples must pass through in order.
    for (float& x : voice.samples) {
        x = presence.process(rumble.process(x));
    }
    saturate(voice, 1.4);
    // The copy keeps the source of the double unchanged while mixIn writes to voice.
    const Signal dry = voice;
    voice.mixIn(dry, 0.014, 0.22);
}

} // namespace

bool makeCallout(Callout callout, Signal& out, std::string& message) {
    const CalloutStyle style = styleOf(callout);
    Signal voice;
    if (!speak(style.words, voice, message)) {
        return false;
    }
    // Nothing here resamples the voice, and the sting is mixed in at the effect rate, so another
    // rate is refused.
    if (voice.rateHz != kEffectRateHz) {
        message = "espeak-ng speaks at " + std::to_string(voice.rateHz) + " Hz, not " +
                  std::to_string(kEffectRateHz);
        return false;
    }
    colourVoice(voice);
    const Signal sting = halveRate(stingOf(style.sting));
    const float stingPeak = sting.peak();
    // The sting starts with the first word, not with espeak's lead silence.
    const float onsetLevel = 0.05f * voice.peak();
    // Finds the first sample at 5 percent of the peak or more. An empty or silent voice gives 0.
    std::size_t onset = 0;
    while (onset < voice.samples.size() && std::abs(voice.samples[onset]) < onsetLevel) {
        ++onset;
    }
    const double onsetS = static_cast<double>(onset) / voice.rateHz;
    // Guards the division by stingPeak below.
    if (stingPeak > 0.0f) {
        // Starts 20 ms ahead of the voice, but not before 0: an onset at 0.1 s puts the sting at
        // 0.08 s. With a voice peak of 0.8, a sting peak of 0.4 and a level of 0.45 the gain is
        // 0.9, so the sting peaks at 0.36.
        voice.mixIn(sting, std::max(0.0, onsetS - 0.02),
                    style.stingLevel * voice.peak() / stingPeak);
    }
    addEcho(voice, style.echoDelayS, style.echoFeedback, 3000.0, 3);
    // out is written only here, so a failed call leaves it untouched.
    out = std::move(voice);
    return true;
}

} // namespace plorix::assetgen::audio
